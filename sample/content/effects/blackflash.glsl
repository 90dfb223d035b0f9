// The black flash: the picture, pulled in towards its centre by _uvy, turned into ink and paper.
// Pixels brighter than _Float1 go white and the others black, so a rising threshold swallows the
// picture into black.
#pragma name Effects/BlackFlash
uniform sampler2D _MainTex;
uniform float _uvy;
uniform float _Float1;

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
    vec2 uv = 0.5 + (v_uv - 0.5) * _uvy;
    vec3 c = texture(_MainTex, uv).rgb;
    float luma = dot(c, vec3(0.299, 0.587, 0.114));
    colour = vec4(vec3(step(_Float1, luma)), 1.0);
}
#endif
