#include "platform/services/local/local_link_opener.h"

#include <SDL.h>

namespace platform {

bool LocalLinkOpener::Launch(const std::string& url) {
  if (faults.links || (hasDesktop && SDL_OpenURL(url.c_str()) != 0)) return false;
  lastOpened = url;
  return true;
}

}  // namespace platform
