#version 120
// The jersey: as the head, with the tangent for the cloth map.
uniform mat4 p_matrix;
uniform mat4 mv_matrix;
attribute vec3 vPosition;
attribute vec3 vNormal;
attribute vec2 vTexCoord;
attribute vec3 vTangent;
varying vec3 position;
varying vec3 normal;
varying vec3 tangent;
varying vec2 texCoord;
varying float facing;

void main() {
  position = vPosition;
  normal = vNormal;
  tangent = vTangent;
  texCoord = vTexCoord;
  // +1 where the normal points towards the camera, -1 on the inside of a surface.
  vec4 eye = mv_matrix * vec4(vPosition, 1.0);
  facing = dot(mat3(mv_matrix) * vNormal, -eye.xyz) < 0.0 ? -1.0 : 1.0;
  gl_Position = p_matrix * vec4(vPosition, 1.0);
}
