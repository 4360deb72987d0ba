layout(location = 0) in vec3 position;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec2 vertexLocal;
layout(location = 3) in vec4 vertexColor;

uniform vec4 pixelScale;  // xy: two over the size of the screen

out vec2 uv, local;
out vec4 color;

void main() {
    uv = vertexUv;
    local = vertexLocal;
#ifdef WORLD
    gl_Position = viewProjection * vec4(position, 1.0);
    color = vertexColor * (1.0 - Haze(position));
#else
    gl_Position = vec4(position.xy * pixelScale.xy - 1.0, 0.0, 1.0);
    color = vertexColor;
#endif
}
