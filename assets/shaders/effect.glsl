// Comes after overlay.glsl, before the fragment shader of a full-screen effect.
uniform sampler2D frame;
uniform highp sampler2D depth;
uniform mat4 toPreviousFrame;  // from this frame's clip space to the last one's
uniform vec4 planes;           // x: near; y: far

// Of the world at this place, along the camera's forward.
float Distance(vec2 at) { return planes.x * planes.y / mix(planes.y, planes.x, texture(depth, at).r); }

// Where the point at this place was on the screen a frame ago.
vec2 PreviousUv(vec2 at) {
    vec4 before = toPreviousFrame * vec4(vec3(at, texture(depth, at).r) * 2.0 - 1.0, 1.0);
    return before.xy / before.w * 0.5 + 0.5;
}
