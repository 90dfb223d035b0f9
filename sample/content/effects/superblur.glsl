// The blur of the blurred backgrounds: a Gaussian of nine taps, _Radius texels apart, across
// (pass 5) and then up (pass 6). With GAMMA_CORRECTION the taps are mixed in linear light.
// Passes 0 to 4 copy the picture, so that the two directions keep the numbers that the
// components use.
#pragma name Effects/SuperBlur
#pragma keywords GAMMA_CORRECTION
uniform sampler2D _MainTex;
uniform vec4 _MainTex_TexelSize;
uniform float _Radius;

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

vec4 Tap(vec2 uv) {
    vec4 c = texture(_MainTex, uv);
#ifdef GAMMA_CORRECTION
    c.rgb = pow(c.rgb, vec3(2.2));
#endif
    return c;
}

vec4 Gaussian(vec2 direction) {
    const float weights[5] = float[5](0.2270270, 0.1945946, 0.1216216, 0.0540541, 0.0162162);
    vec2 step = direction * _MainTex_TexelSize.xy * _Radius;
    vec4 sum = Tap(v_uv) * weights[0];
    for (int i = 1; i < 5; ++i) {
        sum += (Tap(v_uv + step * float(i)) + Tap(v_uv - step * float(i))) * weights[i];
    }
#ifdef GAMMA_CORRECTION
    sum.rgb = pow(sum.rgb, vec3(1.0 / 2.2));
#endif
    return sum;
}
#endif

#pass Copy
#ifdef FRAGMENT
void main() { colour = texture(_MainTex, v_uv); }
#endif
#pass Copy
#ifdef FRAGMENT
void main() { colour = texture(_MainTex, v_uv); }
#endif
#pass Copy
#ifdef FRAGMENT
void main() { colour = texture(_MainTex, v_uv); }
#endif
#pass Copy
#ifdef FRAGMENT
void main() { colour = texture(_MainTex, v_uv); }
#endif
#pass Copy
#ifdef FRAGMENT
void main() { colour = texture(_MainTex, v_uv); }
#endif
#pass Across
#ifdef FRAGMENT
void main() { colour = Gaussian(vec2(1.0, 0.0)); }
#endif
#pass Up
#ifdef FRAGMENT
void main() { colour = Gaussian(vec2(0.0, 1.0)); }
#endif
