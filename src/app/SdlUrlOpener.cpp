/*
 * Passes the address to SDL; on failure the error text takes SDL's reason, on success it is
 * emptied.
 */
#include "app/SdlUrlOpener.h"

#include <SDL.h>

namespace myrmica::app {

bool SdlUrlOpener::Open(const std::string& url, std::string& error) {
    if (SDL_OpenURL(url.c_str()) == 0) {
        error.clear();
        return true;
    }
    error = SDL_GetError();
    return false;
}

} // namespace myrmica::app
