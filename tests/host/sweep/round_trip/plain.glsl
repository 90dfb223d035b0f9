// A UI effect driven by UIcontrol: the main texture scrolls at _MainUVspeedX/Y per second when
// _UV_on is 1, a heat haze (_HeatSpeedX/Y, _HeatForce) wobbles it when _DistortEnable is 1, the
// mask texture offset by _mask_U/_mask_V cuts it out, and with _dissolve at 1 the pixels whose
// mask is below _Ramprangge burn away.
#pragma name Effects/UIControl
#pragma blend alpha
uniform sampler2D _MainTex;
uniform sampler2D _MaskTex;
uniform vec4 _Color;
uniform float _Time;
uniform float _MainUVspeedX;
uniform float _MainUVspeedY;
uniform float _mask_U;
uniform float _mask_V;
uniform int _DistortEnable;
uniform float _HeatSpeedX;
uniform float _HeatSpeedY;
uniform float _HeatForce;
uniform int _dissolve;
uniform int _UV_on;
uniform float _Ramprangge;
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
    vec2 uv = v_uv;
    if (_UV_on == 1) uv += vec2(_MainUVspeedX, _MainUVspeedY) * _Time;
    if (_DistortEnable == 1) {
        vec2 phase = v_uv * 12.0 + vec2(_HeatSpeedX, _HeatSpeedY) * _Time;
        uv += vec2(sin(phase.y), cos(phase.x)) * _HeatForce * 0.01;
    }
    vec4 c = texture(_MainTex, uv) * v_color;
    float mask = texture(_MaskTex, v_uv + vec2(_mask_U, _mask_V)).r;
    c.a *= mask;
    if (_dissolve == 1 && mask < _Ramprangge) discard;
    colour = c;
}
#endif
