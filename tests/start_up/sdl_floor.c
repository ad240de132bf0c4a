/* The floor the program's start-up is compared with: the least an SDL2
 * program does to show one 240 x 320 picture at a factor. It opens a window,
 * makes a renderer ("default": SDL's first choice, OpenGL where there is
 * one; "software": SDL's software renderer, on a window surface that is not
 * itself a texture of an OpenGL renderer, SDL's default for it), fills a
 * streaming texture, shows it once and ends.
 *   sdl_floor default|software [FACTOR] */
#include <SDL.h>
#include <stdint.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

int main(int argc, char** argv) {
    int software = argc > 1 && strcmp(argv[1], "software") == 0;
    int factor = argc > 2 ? atoi(argv[2]) : 2;
    if (factor < 1) factor = 1;
    int w = 240 * factor, h = 320 * factor;
    if (software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, 0);
    if (!window) return 1;
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, software ? SDL_RENDERER_SOFTWARE : 0);
    if (!renderer) return 1;
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, w, h);
    if (!texture) return 1;
    uint32_t* pixels = malloc((size_t)w * h * 4);
    for (int i = 0; i < w * h; ++i) pixels[i] = 0xF0F0F0;
    SDL_UpdateTexture(texture, NULL, pixels, w * 4);
    SDL_RenderCopy(renderer, texture, NULL, NULL);
    SDL_RenderPresent(renderer);
    _exit(0);
}
