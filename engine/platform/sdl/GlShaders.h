#pragma once
// The GLSL ES 3.0 sources of the world renderer.
#include <string>

namespace engine::shaders {

// Lit, instanced meshes: hemispheric ambient, a softened sun and distance fog. The light is
// worked out per vertex (the meshes are low-poly with flat faces, so nothing is lost) and only
// the texture, the shadow tap and the fog are left to each pixel: the rasteriser's budget goes
// to pixels, not to maths a face shares. The vertex colour is folded into the light, so a pixel
// only adds the shadowed share of the sun to the rest, and one that takes no shadows carries a
// single colour and its fog. Both stages come in four builds: with
// TEXTURED defined for textured batches and without for plain colour (most surfaces), which
// then carry no texture coordinates and fetch nothing; and with UNSHADOWED for surfaces that
// receive no shadows, which are lit whole and never look into the depth map. WorldSource()
// puts the lines in.
inline constexpr const char* WorldVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 aModel0;
layout(location = 5) in vec4 aModel1;
layout(location = 6) in vec4 aModel2;
layout(location = 7) in vec4 aModel3;
layout(location = 8) in vec4 aTint;
uniform mat4 uViewProjection;
uniform mat4 uShadowMatrix;
uniform vec3 uToLight;
// The light's colours, already off the screen's curve (linear).
uniform vec3 uLightColor;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform vec2 uFog;
// Colours are picked as they look on the screen; light adds up in linear terms. The screen's
// curve taken as a square: a power law, so a texture's screen colour may multiply the result
// as it stands, and a square root where pow() (a logarithm and an exponential a channel) cost
// the figures' many vertices a twentieth of the classroom's frame.
vec3 ToLinear(vec3 c) { return c * c; }
vec3 ToScreen(vec3 c) { return sqrt(c); }
#ifdef TEXTURED
out vec2 vUv;
#endif
// rgb: the light, times the colour: all of it on a surface that takes no shadows, else what
// shadows leave (ambient and the sun's shadowed floor); a: the colour's alpha.
out vec4 vLight;
#ifdef UNSHADOWED
// The fog, not yet clamped.
out float vFog;
#else
// rgb: the sun's share that shadows take away, times the colour; a: the fog, not yet clamped.
out vec4 vSun;
// Where the pixel falls in the sun's depth map, its depth already biased.
out vec3 vShadow;
#endif
void main() {
    mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
    vec4 world = model * vec4(aPosition, 1.0);
    vec3 n = normalize(mat3(model) * aNormal);
    vec4 color = aColor * aTint;
#ifdef TEXTURED
    vUv = aUv;
#endif
    // A wrapped terminator keeps the unlit side from going flat black: soft, warm light.
    float facing = dot(n, uToLight);
    // Balanced so a surface facing the sun shows about its own colour: no washed-out tops.
    vec3 sun = uLightColor * (max(facing * 0.75 + 0.25, 0.0) * 0.9);
    vec3 ambient = mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5) * 0.78;
    vec3 albedo = ToLinear(color.rgb);
    gl_Position = uViewProjection * world;
    // Fog by view depth, which a triangle carries exactly from its corners.
    float fog = uFog.y > uFog.x ? (gl_Position.w - uFog.x) / (uFog.y - uFog.x) : 0.0;
    vec3 lit = ToScreen(albedo * (ambient + sun));
#ifdef UNSHADOWED
    vLight = vec4(lit, color.a);
    vFog = fog;
#else
    // In shadow a surface keeps a tenth of the sun; a pixel blends the two on the screen.
    vec3 shaded = ToScreen(albedo * (ambient + sun * 0.1));
    vLight = vec4(shaded, color.a);
    vSun = vec4(lit - shaded, fog);
    vec3 shadow = (uShadowMatrix * world).xyz;
    float bias = 0.0015 + 0.003 * (1.0 - clamp(facing, 0.0, 1.0));
    vShadow = vec3(shadow.xy, shadow.z - bias);
#endif
}
)";

// The depth map is drawn with a border of empty texels and clamped at its edges, so a pixel
// beyond the square the map covers reads the border and is lit, with no test of its own.
inline constexpr const char* WorldFragment = R"(
precision highp float;
#ifdef TEXTURED
in vec2 vUv;
uniform sampler2D uTexture;
#endif
in vec4 vLight;
uniform vec3 uFogColor;
out vec4 fragColor;
#ifdef UNSHADOWED
in float vFog;
void main() {
    vec4 shaded = vLight;
    float fog = vFog;
#else
in vec4 vSun;
in vec3 vShadow;
uniform highp sampler2DShadow uShadowMap;
void main() {
    // The depth map compares with linear filtering: one tap blends four texels, a soft edge.
    float lit = texture(uShadowMap, vShadow);
    vec4 shaded = vec4(vLight.rgb + vSun.rgb * lit, vLight.a);
    float fog = vSun.a;
#endif
#ifdef TEXTURED
    shaded *= texture(uTexture, vUv);
#endif
    fragColor = vec4(mix(shaded.rgb, uFogColor, clamp(fog, 0.0, 1.0)), shaded.a);
}
)";

// The world program's source for one stage: the version line, then TEXTURED and UNSHADOWED or not.
inline std::string WorldSource(const char* stage, bool textured, bool shadowed) {
    return std::string("#version 300 es\n") + (textured ? "#define TEXTURED\n" : "") +
           (shadowed ? "" : "#define UNSHADOWED\n") + stage;
}

// The sun's depth map: positions only.
inline constexpr const char* ShadowVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 4) in vec4 aModel0;
layout(location = 5) in vec4 aModel1;
layout(location = 6) in vec4 aModel2;
layout(location = 7) in vec4 aModel3;
uniform mat4 uViewProjection;
void main() {
    // The model first: a matrix times a vector, where the other order multiplies two matrices.
    gl_Position = uViewProjection * (mat4(aModel0, aModel1, aModel2, aModel3) * vec4(aPosition, 1.0));
}
)";

inline constexpr const char* ShadowFragment = R"(#version 300 es
precision mediump float;
void main() {}
)";

// The sky: a gradient by the height of the view direction, behind everything. The far plane's
// point, and so the direction to it from the eye, is linear across the screen in homogeneous
// form, so the corners work the direction out (scaled by w, whose sign they take off) and each
// pixel only normalises it.
inline constexpr const char* SkyVertex = R"(#version 300 es
uniform mat4 uInverseViewProjection;
uniform vec3 uCameraPosition;
out vec3 vDirection;
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vec2 ndc = corner * 2.0 - 1.0;
    vec4 far = uInverseViewProjection * vec4(ndc, 1.0, 1.0);
    vDirection = (far.xyz - uCameraPosition * far.w) * sign(far.w);
    gl_Position = vec4(ndc, 1.0, 1.0);
}
)";

inline constexpr const char* SkyFragment = R"(#version 300 es
precision highp float;
in vec3 vDirection;
uniform vec3 uSkyTop;
uniform vec3 uSkyHorizon;
out vec4 fragColor;
void main() {
    float up = clamp(normalize(vDirection).y * 1.6, 0.0, 1.0);
    fragColor = vec4(mix(uSkyHorizon, uSkyTop, sqrt(up)), 1.0);
}
)";

// Particles: camera-facing quads with a soft round edge, added onto what lies behind.
inline constexpr const char* ParticleVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aCorner;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec2 vCorner;
out vec4 vColor;
void main() {
    vCorner = aCorner;
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

inline constexpr const char* ParticleFragment = R"(#version 300 es
precision mediump float;
in vec2 vCorner;
in vec4 vColor;
out vec4 fragColor;
void main() {
    float edge = 1.0 - smoothstep(0.15, 1.0, length(vCorner));
    fragColor = vec4(vColor.rgb, vColor.a * edge);
}
)";

}  // namespace engine::shaders

namespace engine::shaders {

// The screen overlay: sprites and plain rectangles with rounded corners and radial fills, and
// distance-field glyphs cut at the edge with a one-pixel soft border.
inline constexpr const char* InterfaceVertex = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aLocal;
layout(location = 4) in vec4 aShape;
layout(location = 5) in vec4 aFill;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
out vec2 vLocal;
flat out vec4 vShape;
flat out vec4 vFill;
void main() {
    vUv = aUv;
    vColor = aColor;
    vLocal = aLocal;
    vShape = aShape;
    vFill = aFill;
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

inline constexpr const char* InterfaceFragment = R"(#version 300 es
precision highp float;
in vec2 vUv;
in vec4 vColor;
in vec2 vLocal;
flat in vec4 vShape;
flat in vec4 vFill;
uniform sampler2D uTexture;
out vec4 fragColor;
const float TWO_PI = 6.28318530718;
void main() {
    int mode = int(vShape.w + 0.5);
    if (mode == 1) {
        float distance = texture(uTexture, vUv).a;
        float soft = max(fwidth(distance), 1.0 / 255.0);
        float edge = 0.5 - vFill.x;
        float alpha = smoothstep(edge - soft, edge + soft, distance);
        fragColor = vec4(vColor.rgb, vColor.a * alpha);
        return;
    }
    vec4 color = texture(uTexture, vUv) * vColor;
    float radius = vShape.z;
    if (radius > 0.0) {
        vec2 q = abs(vLocal) - vShape.xy + radius;
        float outside = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - radius;
        color.a *= clamp(0.5 - outside, 0.0, 1.0);
    }
    if (mode == 2) {
        // The sweep is measured in the rectangle's own proportions.
        vec2 p = vLocal / max(vShape.xy, vec2(1e-3));
        float angle = atan(p.y, p.x);
        float swept = mod(vFill.z > 0.0 ? vFill.x - angle : angle - vFill.x, TWO_PI);
        if (swept > vFill.y * TWO_PI) discard;
    }
    fragColor = color;
}
)";

}  // namespace engine::shaders
