// A UI image tilted away from the viewer: each row is drawn narrower towards the top by
// _endval2 (-0.49 narrows the top row to about half), leaving the rest of the rectangle clear.
#pragma name Effects/Fake3d
#pragma blend alpha
uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform float _endval2;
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
    float width = max(1.0 + _endval2 * v_uv.y, 0.001);
    vec2 uv = vec2(0.5 + (v_uv.x - 0.5) / width, v_uv.y);
    float inside = step(0.0, uv.x) * step(uv.x, 1.0);
    colour = texture(_MainTex, uv) * v_color * inside;
}
#endif
