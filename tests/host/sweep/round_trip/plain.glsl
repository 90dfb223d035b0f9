// The least shader that a material can stand on: one colour everywhere.
#pragma name Sweep/Plain
uniform mat4 u_modelViewProjection;

#ifdef VERTEX
in vec3 a_position;
void main() { gl_Position = u_modelViewProjection * vec4(a_position, 1.0); }
#endif

#ifdef FRAGMENT
out vec4 colour;
void main() { colour = vec4(1.0); }
#endif
