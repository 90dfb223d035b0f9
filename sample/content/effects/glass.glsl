// A piece of the shattered screen: the screenshot in _MainTex at the piece's place, mixed towards
// the shared GlassBreakColor by the piece's _min (1 less its inner light).
#pragma name Effects/Glass
#pragma ztest lequal
#pragma zwrite on
uniform sampler2D _MainTex;
uniform vec4 GlassBreakColor;
uniform float _min;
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
    vec3 shot = texture(_MainTex, v_uv).rgb;
    colour = vec4(mix(shot, GlassBreakColor.rgb, clamp(_min, 0.0, 1.0)), 1.0);
}
#endif
