// An actor's picture: its texture, blurred over three times _BlurStep (in uvs) to each side, times
// the vertex colour, drawn with premultiplied blending. STRAIGHT reads a texture of straight
// alpha; otherwise the texture is taken as premultiplied, as the character drawers leave theirs.
#pragma name Story/Actor
#pragma keywords STRAIGHT
#pragma blend premultiplied
uniform sampler2D _MainTex;
uniform vec2 _BlurStep;
uniform mat4 u_modelViewProjection;

#ifdef VERTEX
in vec3 a_position;
in vec2 a_uv;
in vec4 a_color;
out vec2 v_uv;
out vec4 v_color;
void main() {
    v_uv = a_uv;
    vec4 c = clamp(a_color, 0.0, 1.0);
    v_color = vec4(c.rgb * c.a, c.a);
    gl_Position = u_modelViewProjection * vec4(a_position, 1.0);
}
#endif

#ifdef FRAGMENT
in vec2 v_uv;
in vec4 v_color;
out vec4 colour;

vec4 Premultiplied(vec2 uv) {
    vec4 texel = texture(_MainTex, uv);
#ifdef STRAIGHT
    texel.rgb *= texel.a;
#endif
    return texel;
}

void main() {
    vec4 sum = vec4(0.0);
    if (_BlurStep.x <= 0.0 && _BlurStep.y <= 0.0) {
        sum = Premultiplied(v_uv);
    } else {
        // A 7 × 7 tent over the radius: smooth enough at any intensity, in one pass.
        vec2 step = _BlurStep;
        float weights = 0.0;
        for (int y = -3; y <= 3; ++y) {
            for (int x = -3; x <= 3; ++x) {
                float w = float(4 - abs(x)) * float(4 - abs(y));
                sum += Premultiplied(v_uv + vec2(float(x), float(y)) * step) * w;
                weights += w;
            }
        }
        sum /= weights;
    }
    colour = clamp(sum * v_color, 0.0, 1.0);
}
#endif
