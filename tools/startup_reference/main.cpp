// startup_reference: the floor for the game's start-up time. It opens what the game opens before its
// first frame (SDL video on the dummy driver, SDL2_ttf, SDL2_image), draws one frame into a 1080 x 1920
// software surface and exits, so the game's start-up can be timed against it.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kWidth = 1080;
constexpr int kHeight = 1920;

// One frame in the night-blue background colour with a panel on it.
bool DrawFrame() {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
  if (!renderer) {
    std::fprintf(stderr, "startup_reference: no software renderer: %s\n", SDL_GetError());
    SDL_FreeSurface(surface);
    return false;
  }
  SDL_SetRenderDrawColor(renderer, 0x14, 0x18, 0x33, 0xff);
  SDL_RenderClear(renderer);
  SDL_SetRenderDrawColor(renderer, 0x2b, 0x31, 0x60, 0xff);
  const SDL_Rect panel{40, 400, kWidth - 80, kWidth - 80};
  SDL_RenderFillRect(renderer, &panel);
  SDL_RenderPresent(renderer);
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
  return true;
}

}  // namespace

int main(int, char**) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "startup_reference: cannot start video: %s\n", SDL_GetError());
    return 1;
  }
  bool ok = TTF_Init() == 0;
  ok = (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) != 0 && ok;
  if (!ok) std::fprintf(stderr, "startup_reference: cannot start a library: %s\n", SDL_GetError());
  ok = DrawFrame() && ok;
  IMG_Quit();
  TTF_Quit();
  SDL_Quit();
  return ok ? 0 : 1;
}
