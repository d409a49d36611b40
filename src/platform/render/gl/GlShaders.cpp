/*
 * Supplies the GLSL text of the mesh, sky, copy, shadow, sprite and UI programs as string
 * literals. The plain functions hand out views of literals that live as long as the program, while
 * the two variant functions build a string by putting defines in front of a shared body. A vertex
 * body and its fragment body meet through their out and in variables, so a name or type changed in
 * one must change in the other. The numbered input locations must agree with the enums in the
 * header, and the uniform names with the passes that set them.
 */
#include "platform/render/gl/GlShaders.h"

namespace ps {

// The model matrix arrives as four column vectors, since an attribute holds at most a vec4 per
// location. The cofactor matrix equals the determinant times the inverse transpose, so a mirrored
// model, such as a scale of (-1, 1, 1), would turn its normals inside out without the sign flip.
// The ambient light follows n.y: 1 takes the sky colour, 0 an even mix, -1 the ground colour.
// vShape.x reaches 0.5 on a face looking straight down.
std::string_view GlShaders::MeshVertex() {
    return R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
layout(location = 4) in vec4 iModel0;
layout(location = 5) in vec4 iModel1;
layout(location = 6) in vec4 iModel2;
layout(location = 7) in vec4 iModel3;
layout(location = 8) in vec4 iColor;
layout(location = 9) in vec4 iEmission;
uniform mat4 uViewProjection;
uniform vec3 uCameraPosition;
uniform vec3 uLightDirection; // the way the light travels, unit length
uniform vec3 uLightColor;
uniform vec3 uSkyAmbient;
uniform vec3 uGroundAmbient;
out float vHeight;
out vec4 vColor;
out vec2 vUv;
flat out vec4 vEmission;
out vec3 vAmbient;  // the hemisphere's light on this normal, and a fifth of the sun's
out vec3 vDirect;   // the rest of the sun's (occlusion dims the first part only)
out vec2 vShape;    // x: how much the surface faces down, y: how squarely it faces the camera
void main() {
    mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
    vec4 world = model * vec4(aPosition, 1.0);
    // Normals go through the inverse transpose; the cofactor matrix is that up to a scale, and
    // costs three cross products instead of an inverse.
    mat3 m = mat3(model);
    mat3 cofactor = mat3(cross(m[1], m[2]), cross(m[2], m[0]), cross(m[0], m[1]));
    float det = dot(m[0], cofactor[0]);
    vec3 n = normalize(cofactor * aNormal * (det < 0.0 ? -1.0 : 1.0));
    // Lit per vertex: the low-poly faces are flat, so a face's corners agree and the light is
    // what it would be per pixel, for a fraction of the software rasteriser's work.
    vec3 sun = uLightColor * max(dot(n, -uLightDirection), 0.0);
    vAmbient = mix(uGroundAmbient, uSkyAmbient, n.y * 0.5 + 0.5) + 0.2 * sun;
    vDirect = 0.8 * sun;
    vShape = vec2(0.5 * max(-n.y, 0.0), abs(dot(n, normalize(uCameraPosition - world.xyz))));
    vHeight = world.y;
    vColor = aColor * iColor;
    vUv = aUv;
    vEmission = iEmission;
    gl_Position = uViewProjection * world;
}
)";
}

// An unlit piece (emission w above 0.5) leaves as its base colour, without light, emission or
// vignette. In a corner of the picture dot(q, q) is 0.5, so uVignette.z is exactly the share of
// light lost there, and half of it is lost at the middle of an edge. The rim grows with the cube:
// at vShape.y 0.5 and uRim 1 it is 0.125, which lifts an alpha of 0.4 to 0.46. uOcclusion.y must
// be above 0, because smoothstep is undefined for equal edges.
std::string GlShaders::MeshFragment(MeshVariant variant) {
    // As for the UI: every branch costs every pixel on a software rasteriser, so opaque pieces
    // without a picture (most of the scene) skip the picture and the see-through rim.
    static constexpr const char* Defines[] = {"", "#define MESH_TEXTURED 1\n",
                                              "#define MESH_TEXTURED 1\n#define MESH_SEE_THROUGH 1\n"};
    // The enum value is the index, so the defines must stay in the order of MeshVariant.
    return std::string(Defines[static_cast<int>(variant)]) + R"(
in float vHeight;
in vec4 vColor;
in vec2 vUv;
flat in vec4 vEmission;
in vec3 vAmbient;
in vec3 vDirect;
in vec2 vShape;
uniform sampler2D uTexture;
uniform float uTextured;      // 0 none, 1 multiplied with the colour, 2 laid over it by its alpha
uniform float uRim;           // see-through surfaces: how much denser their outline is
uniform vec3 uOcclusion;      // ground height, fade height, strength
uniform vec3 uVignette;       // 1 / screen width, 1 / screen height, darkening in the corners
out vec4 fragColor;
void main() {
    vec4 base = vColor;
#ifdef MESH_TEXTURED
    if (uTextured > 0.5) {
        vec4 t = texture(uTexture, vUv);
        base = uTextured > 1.5 ? vec4(mix(base.rgb, t.rgb, t.a), base.a) : base * t;
    }
#endif
#ifdef MESH_SEE_THROUGH
    // A bubble: thin where it is seen through face on, dense and light along its outline.
    float edge = 1.0 - vShape.y;
    float rim = base.a < 0.999 ? edge * edge * edge * uRim : 0.0;
    base.a = mix(base.a, 1.0, rim * 0.8);
    base.rgb = mix(base.rgb, vec3(1.0), rim * 0.5);
#endif
    // Cheap occlusion: surfaces close to the ground and facing down get less of the sky.
    float nearGround = 1.0 - smoothstep(0.0, uOcclusion.y, vHeight - uOcclusion.x);
    float occlusion = 1.0 - uOcclusion.z * max(nearGround, vShape.x);
    vec3 lit = base.rgb * (vAmbient * occlusion + vDirect) + vEmission.rgb;
    // The picture darkens a little towards its corners, which draws the eye to the board.
    vec2 q = gl_FragCoord.xy * uVignette.xy - 0.5;
    lit *= 1.0 - uVignette.z * 2.0 * dot(q, q);
    fragColor = vEmission.w > 0.5 ? base : vec4(lit, base.a);
}
)";
}

// Needs a draw of three vertices and no vertex buffer. Indices 0, 1 and 2 give (-1, -1), (3, -1)
// and (-1, 3), and vHeight runs from 0 at the bottom of the screen to 1 at its top. The depth is
// that of the far plane, so a strict "less" test against a cleared depth of 1 would reject the
// sky.
std::string_view GlShaders::SkyVertex() {
    return R"(
out float vHeight;
void main() {
    // One triangle covering the screen, from the vertex index alone.
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    vHeight = p.y * 0.5 + 0.5;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";
}

// The same triangle as the sky's, with nothing passed on, because the fragment side works from its
// pixel position.
std::string_view GlShaders::CopyVertex() {
    return R"(
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    gl_Position = vec4(p, 0.0, 1.0);
}
)";
}

// texelFetch takes whole texel coordinates and no filtering: the pixel centre 10.5 truncates to
// texel 10. The picture must therefore be at least as large as the area drawn. Alpha is forced to
// 1, whatever the picture holds.
std::string_view GlShaders::CopyFragment() {
    return R"(
uniform sampler2D uPicture;
out vec4 fragColor;
void main() {
    fragColor = vec4(texelFetch(uPicture, ivec2(gl_FragCoord.xy), 0).rgb, 1.0);
}
)";
}

// smoothstep flattens the gradient at both ends: a quarter of the way up, the top colour has a
// share of about 0.16. The vignette scales all four channels, so alpha is set back to 1
// afterwards.
std::string_view GlShaders::SkyFragment() {
    return R"(
in float vHeight;
uniform vec4 uTop;
uniform vec4 uBottom;
uniform vec3 uVignette; // as the meshes'
out vec4 fragColor;
void main() {
    vec2 q = gl_FragCoord.xy * uVignette.xy - 0.5;
    fragColor = mix(uBottom, uTop, smoothstep(0.0, 1.0, vHeight)) * (1.0 - uVignette.z * 2.0 * dot(q, q));
    fragColor.a = 1.0;
}
)";
}

// The two radii stretch the quad separately: a caster at x 4, z 2 with radii 0.5 and 0.3 has its
// corner (1, -1) at x 4.5, z 1.7. vCorner stays unstretched, so the fragment side can treat an
// ellipse as a unit circle.
std::string_view GlShaders::ShadowVertex() {
    return R"(
layout(location = 0) in vec2 aCorner;    // -1..1
layout(location = 1) in vec4 iPlacement; // centre x, plane y, centre z, radius x
layout(location = 2) in vec4 iShape;     // radius z, opacity
uniform mat4 uViewProjection;
out vec2 vCorner;
out float vOpacity;
void main() {
    vec3 world = vec3(iPlacement.x + aCorner.x * iPlacement.w, iPlacement.y, iPlacement.z + aCorner.y * iShape.x);
    vCorner = aCorner;
    vOpacity = iShape.y;
    gl_Position = uViewProjection * vec4(world, 1.0);
}
)";
}

// Opacity is full up to a quarter of the radius, half at 0.625 and zero from 1 on, so the quad's
// corners, at about 1.41, never show. The black colour darkens by its alpha and needs blending
// switched on.
std::string_view GlShaders::ShadowFragment() {
    return R"(
in vec2 vCorner;
in float vOpacity;
out vec4 fragColor;
void main() {
    float r = length(vCorner);
    float a = vOpacity * (1.0 - smoothstep(0.25, 1.0, r));
    fragColor = vec4(0.0, 0.0, 0.0, a);
}
)";
}

// Positions are already in world space, so there is no model matrix.
std::string_view GlShaders::SpriteVertex() {
    return R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";
}

// The additive case outputs colour times alpha because its blend function adds the source
// unweighted; the other case leaves the weighting to the blend. The disc is solid up to 0.45 of
// the half side and gone at its edge, inside the quad.
std::string_view GlShaders::SpriteFragment() {
    return R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uAtlas;
uniform float uGlyphs;   // 1: sample the glyph atlas; 0: a soft disc over the quad
uniform float uAdditive; // 1: the colour is added, so it is weighted by its alpha here
out vec4 fragColor;
void main() {
    float a;
    if (uGlyphs > 0.5) {
        a = texture(uAtlas, vUv).r;
    } else {
        float r = length(vUv * 2.0 - 1.0);
        a = 1.0 - smoothstep(0.45, 1.0, r);
    }
    a *= vColor.a;
    if (a <= 0.002) discard;
    fragColor = uAdditive > 0.5 ? vec4(vColor.rgb * a, 1.0) : vec4(vColor.rgb, a);
}
)";
}

// Pixel y runs down and clip y runs up, hence the flipped sign: on an 800 by 600 screen, pixel
// (200, 0) becomes (-0.5, 1).
std::string_view GlShaders::UiVertex() {
    return R"(
layout(location = 0) in vec2 aPosition; // screen pixels, top-left origin
layout(location = 1) in vec2 aLocal;    // pixels from the shape's centre, y up
layout(location = 2) in vec2 aTex;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 aShape;    // half width, half height, corner radius (pixels), kind
layout(location = 5) in vec4 aFill;     // radial: 1, start angle, signed sweep (radians)
uniform vec2 uScreen;
out vec2 vLocal;
out vec2 vTex;
out vec4 vColor;
out vec4 vShape;
out vec4 vFill;
void main() {
    vLocal = aLocal;
    vTex = aTex;
    vColor = aColor;
    vShape = aShape;
    vFill = aFill;
    vec2 ndc = vec2(aPosition.x / uScreen.x * 2.0 - 1.0, 1.0 - aPosition.y / uScreen.y * 2.0);
    gl_Position = vec4(ndc, 0.0, 1.0);
}
)";
}

// Coverage turns a signed distance in pixels into alpha, 0.5 exactly on the outline. With half
// sizes 50 and 20 and radius 10, the point (50, 0) has distance 0, while the corner (50, 20) is
// about 4.1 outside and vanishes. Square corners return 1, leaving the edge to the quad itself. A
// radial fill measures the angle from its start in the direction of the sweep's sign: start 90 and
// sweep -90 degrees keeps the top right quarter. Glyphs return before that test, so a fill does
// not cut them.
std::string GlShaders::UiFragment(UiVariant variant) {
    // A software rasteriser runs every branch of a shader for every pixel, so each kind of
    // quad has a program of its own with only its own work in it.
    static constexpr const char* Defines[] = {"#define UI_SHAPE 1\n", "#define UI_GLYPH 1\n",
                                              "#define UI_SPRITE 1\n", "#define UI_ANY 1\n"};
    // Indexed by UiVariant, so the order matters. The body never tests UI_ANY: that variant is
    // what remains in the #else branch.
    return std::string(Defines[static_cast<int>(variant)]) + R"(
in vec2 vLocal;
in vec2 vTex;
in vec4 vColor;
in vec4 vShape;
in vec4 vFill;
uniform sampler2D uAtlas;
uniform sampler2D uSprite;
out vec4 fragColor;
const float TwoPi = 6.28318530718;
// A rounded rectangle (kind 0) or an ellipse (kind 3) with a smooth edge a pixel wide.
float Coverage() {
    if (vShape.w > 2.5) {
        vec2 q = vLocal / max(vShape.xy, vec2(0.5));
        float d = (length(q) - 1.0) * min(vShape.x, vShape.y);
        return clamp(0.5 - d, 0.0, 1.0);
    }
    float r = min(vShape.z, min(vShape.x, vShape.y));
    vec2 q = abs(vLocal) - (vShape.xy - vec2(r));
    float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
    return r > 0.0 ? clamp(0.5 - d, 0.0, 1.0) : 1.0;
}
void main() {
#if defined(UI_GLYPH)
    float a = texture(uAtlas, vTex).r * vColor.a;
    if (a <= 0.002) discard;
    fragColor = vec4(vColor.rgb, a);
#elif defined(UI_SPRITE)
    vec4 colour = vColor * texture(uSprite, vTex);
    if (colour.a <= 0.002) discard;
    fragColor = colour;
#elif defined(UI_SHAPE)
    float a = vColor.a * Coverage();
    if (a <= 0.002) discard;
    fragColor = vec4(vColor.rgb, a);
#else
    float kind = vShape.w; // 0 shape, 1 glyph, 2 sprite, 3 ellipse
    if (kind > 0.5 && kind < 1.5) {
        float a = texture(uAtlas, vTex).r * vColor.a;
        if (a <= 0.002) discard;
        fragColor = vec4(vColor.rgb, a);
        return;
    }
    vec4 colour = vColor;
    if (kind > 1.5 && kind < 2.5) colour *= texture(uSprite, vTex);
    float coverage = Coverage();
    if (vFill.x > 0.5) {
        float angle = atan(vLocal.y, vLocal.x);
        float sweep = vFill.z;
        float along = sweep >= 0.0 ? mod(angle - vFill.y, TwoPi) : mod(vFill.y - angle, TwoPi);
        if (along > abs(sweep)) coverage = 0.0;
    }
    float a = colour.a * coverage;
    if (a <= 0.002) discard;
    fragColor = vec4(colour.rgb, a);
#endif
}
)";
}

} // namespace ps
