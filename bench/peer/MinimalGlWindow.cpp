// The least a program can do to show a picture with OpenGL through SDL: the game's window (540 x
// 960, an OpenGL 3.3 core context without depth), cleared in two colours, swapped, then idle
// until closed. bench/window-numbers measures its first picture and memory beside the game's:
// what the window system and the GL driver cost any program, which the game cannot go below.
#include <SDL.h>

#include <GL/gl.h>

int main(int, char**) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_Window* window = SDL_CreateWindow("minimal GL window", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          540, 960, SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN);
    if (!window) return 1;
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) return 1;
    using ClearColor = void (*)(float, float, float, float);
    using Clear = void (*)(unsigned);
    using Scissor = void (*)(int, int, int, int);
    using Enable = void (*)(unsigned);
    auto clearColor = reinterpret_cast<ClearColor>(SDL_GL_GetProcAddress("glClearColor"));
    auto clear = reinterpret_cast<Clear>(SDL_GL_GetProcAddress("glClear"));
    auto scissor = reinterpret_cast<Scissor>(SDL_GL_GetProcAddress("glScissor"));
    auto enable = reinterpret_cast<Enable>(SDL_GL_GetProcAddress("glEnable"));
    // Two colours: a picture, not a blank window. Drawn again whenever the window system
    // asks (a picture swapped before the window is mapped is lost), as any program must.
    auto draw = [&] {
        clearColor(0.2f, 0.3f, 0.6f, 1);
        clear(GL_COLOR_BUFFER_BIT);
        enable(GL_SCISSOR_TEST);
        scissor(0, 0, 540, 480);
        clearColor(0.9f, 0.7f, 0.2f, 1);
        clear(GL_COLOR_BUFFER_BIT);
        scissor(0, 0, 540, 960);
        SDL_GL_SwapWindow(window);
    };
    draw();
    SDL_Event event;
    while (SDL_WaitEvent(&event) && event.type != SDL_QUIT) {
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED) draw();
    }
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
