// The radial blur: each pixel averages _Level samples on the line towards (_X, _Y), reaching
// _Blur hundredths of the way for each sample, so the picture smears away from the centre.
#pragma name Effects/RadialBlur
uniform sampler2D _MainTex;
uniform int _Level;
uniform float _X;
uniform float _Y;
uniform float _Blur;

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
    int samples = clamp(_Level, 1, 100);
    vec2 step = (vec2(_X, _Y) - v_uv) * _Blur * 0.01;
    vec4 sum = vec4(0.0);
    for (int i = 0; i < samples; ++i) sum += texture(_MainTex, v_uv + step * float(i));
    colour = sum / float(samples);
}
#endif
