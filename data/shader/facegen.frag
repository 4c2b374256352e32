#version 120
// Columns 0..2 of mat4_slot_1 are the lights (x, y, z, strength); column 3 holds the ambient
// share and the light range.
uniform sampler2D texUnit0;
uniform mat4 mat4_slot_1;
varying vec3 position;
varying vec3 normal;
varying vec2 texCoord;
varying float facing;

void main() {
  vec4 colour = texture2D(texUnit0, texCoord);
  vec3 n = normalize(normal) * sign(facing + 0.0001);
  float light = 0.28 + mat4_slot_1[3].x;
  for (int i = 0; i < 3; ++i) {
    vec3 toLight = mat4_slot_1[i].xyz - position;
    float fade = clamp(1.0 - dot(toLight, toLight) / mat4_slot_1[3].y, 0.0, 1.0);
    light += mat4_slot_1[i].w * fade * max(dot(n, normalize(toLight)), 0.0);
  }
  gl_FragColor = vec4(colour.rgb * min(light, 1.25), colour.a);
}
