// Comes before the fragment shader of every graphic and full-screen effect.
in vec2 uv, local;
in vec4 color;  // premultiplied
out vec4 fragColor;

uniform sampler2D atlas;
uniform sampler2D backdrop;
uniform float time;  // real seconds
uniform vec2 screenSize;

// The frame drawn so far, this many pixels from here.
vec3 Backdrop(vec2 offset) { return texture(backdrop, (gl_FragCoord.xy + offset) / screenSize).rgb; }
