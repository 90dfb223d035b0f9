// Copies _MainTex to the whole target.
#pragma name Engine/Copy
uniform sampler2D _MainTex;

#ifdef VERTEX
in vec3 a_position;
in vec2 a_uv;
out vec2 v_uv;
void main() {
    v_uv = a_uv;
    gl_Position = vec4(a_position.xy, 0.0, 1.0);
}
#endif

#ifdef FRAGMENT
in vec2 v_uv;
out vec4 colour;
void main() {
    colour = texture(_MainTex, v_uv);
}
#endif
