#pragma once
// The GLSL ES 3.0 sources of the world renderer.

namespace engine::shaders {

// Lit, instanced meshes: hemispheric ambient, a softened sun and distance fog.
inline constexpr const char* WorldVertex = R"(#version 300 es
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
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
void main() {
    mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
    vec4 world = model * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = mat3(model) * aNormal;
    vUv = aUv;
    vColor = aColor * aTint;
    gl_Position = uViewProjection * world;
}
)";

inline constexpr const char* WorldFragment = R"(#version 300 es
precision highp float;
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform vec3 uToLight;
uniform vec3 uLightColor;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform vec3 uCameraPosition;
uniform vec3 uFogColor;
uniform vec2 uFog;
out vec4 fragColor;
void main() {
    vec4 base = texture(uTexture, vUv) * vColor;
    vec3 n = normalize(vNormal);
    // A wrapped terminator keeps the unlit side from going flat black: soft, warm light.
    float sun = max(dot(n, uToLight) * 0.75 + 0.25, 0.0);
    vec3 ambient = mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5);
    vec3 lit = base.rgb * (ambient + uLightColor * sun);
    float fog = uFog.y > uFog.x
        ? clamp((distance(vWorld, uCameraPosition) - uFog.x) / (uFog.y - uFog.x), 0.0, 1.0)
        : 0.0;
    fragColor = vec4(mix(lit, uFogColor, fog), base.a);
}
)";

// The sky: a gradient by the height of the view direction, behind everything.
inline constexpr const char* SkyVertex = R"(#version 300 es
out vec2 vNdc;
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vNdc = corner * 2.0 - 1.0;
    gl_Position = vec4(vNdc, 1.0, 1.0);
}
)";

inline constexpr const char* SkyFragment = R"(#version 300 es
precision highp float;
in vec2 vNdc;
uniform mat4 uInverseViewProjection;
uniform vec3 uCameraPosition;
uniform vec3 uSkyTop;
uniform vec3 uSkyHorizon;
out vec4 fragColor;
void main() {
    vec4 far = uInverseViewProjection * vec4(vNdc, 1.0, 1.0);
    vec3 direction = normalize(far.xyz / far.w - uCameraPosition);
    float up = clamp(direction.y * 1.6, 0.0, 1.0);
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
