// An effect mesh that fades as a whole: the texture and vertex colour, its alpha times
// _MainAlpha.
#pragma name Effects/FinalAlpha
#pragma blend alpha
uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform float _MainAlpha;
uniform mat4 u_modelViewProjection;

#ifdef VERTEX
in vec3 a_position;
in vec2 a_uv;
in vec4 a_color;
out vec2 v_uv;
out vec4 v_color;
void main() {
    v_uv = a_uv;
    v_color = clamp(a_color, 0.0, 1.0) * clamp(_Color, 0.0, 1.0);
    gl_Position = u_modelViewProjection * vec4(a_position, 1.0);
}
#endif

#ifdef FRAGMENT
in vec2 v_uv;
in vec4 v_color;
out vec4 colour;
void main() {
    vec4 c = texture(_MainTex, v_uv) * v_color;
    colour = vec4(c.rgb, c.a * clamp(_MainAlpha, 0.0, 1.0));
}
#endif
