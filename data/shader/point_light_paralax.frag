#version 120
// The jersey: the cloth map (texUnit2) bends the normal along the tangent and shifts the colour
// look-up a little (parallax), then the three lights as on the head.
uniform sampler2D texUnit0;
uniform sampler2D texUnit2;
uniform mat4 mat4_slot_1;
varying vec3 position;
varying vec3 normal;
varying vec3 tangent;
varying vec2 texCoord;
varying float facing;

void main() {
  vec2 weave = texCoord * 24.0;
  float height = texture2D(texUnit2, weave).r - 0.5;
  vec3 n = normalize(normal) * sign(facing + 0.0001);
  vec3 t = tangent - n * dot(n, tangent);
  if (dot(t, t) > 1e-6) n = normalize(n + normalize(t) * height * 0.6);
  vec4 colour = texture2D(texUnit0, texCoord + vec2(height * 0.002));
  float light = 0.28 + mat4_slot_1[3].x;
  for (int i = 0; i < 3; ++i) {
    vec3 toLight = mat4_slot_1[i].xyz - position;
    float fade = clamp(1.0 - dot(toLight, toLight) / mat4_slot_1[3].y, 0.0, 1.0);
    light += mat4_slot_1[i].w * fade * max(dot(n, normalize(toLight)), 0.0);
  }
  gl_FragColor = vec4(colour.rgb * min(light, 1.25), colour.a);
}
