// A camera's picture on a mesh: _BGTex, brightened by _bright.
#pragma name Effects/CameraSprite
#pragma ztest lequal
#pragma zwrite on
uniform sampler2D _BGTex;
uniform float _bright;
uniform mat4 u_modelViewProjection;

#ifdef VERTEX
in vec3 a_position;
in vec2 a_uv;
out vec2 v_uv;
void main() {
    v_uv = a_uv;
    gl_Position = u_modelViewProjection * vec4(a_position, 1.0);
}
#endif

#ifdef FRAGMENT
in vec2 v_uv;
out vec4 colour;
void main() {
    vec4 c = texture(_BGTex, v_uv);
    colour = vec4(clamp(c.rgb * _bright, 0.0, 1.0), c.a);
}
#endif
