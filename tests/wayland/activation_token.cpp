// SPDX-License-Identifier: GPL-3.0-or-later
// Asks the compositor for an xdg-activation token and prints it, as a
// launcher does before it starts a program: the tests hand it to a second
// start in XDG_ACTIVATION_TOKEN. Exit 1 when the compositor gives none.
#include <wayland-client.h>
#include <xdg-activation-v1-client-protocol.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

xdg_activation_v1* activation = nullptr;
std::string token;
bool done = false;

void Global(void*, wl_registry* registry, uint32_t name, const char* interface, uint32_t) {
  if (std::strcmp(interface, xdg_activation_v1_interface.name) == 0) {
    activation =
        static_cast<xdg_activation_v1*>(wl_registry_bind(registry, name, &xdg_activation_v1_interface, 1));
  }
}
void GlobalRemove(void*, wl_registry*, uint32_t) {}
const wl_registry_listener kRegistry = {Global, GlobalRemove};

void Done(void*, xdg_activation_token_v1*, const char* text) {
  token = text;
  done = true;
}
const xdg_activation_token_v1_listener kToken = {Done};

}  // namespace

int main(int argc, char* argv[]) {
  wl_display* display = wl_display_connect(nullptr);
  if (display == nullptr) {
    std::fputs("activation_token: no Wayland display\n", stderr);
    return 1;
  }
  wl_registry* registry = wl_display_get_registry(display);
  wl_registry_add_listener(registry, &kRegistry, nullptr);
  wl_display_roundtrip(display);
  if (activation == nullptr) {
    std::fputs("activation_token: the compositor offers no xdg_activation_v1\n", stderr);
    return 1;
  }
  xdg_activation_token_v1* request = xdg_activation_v1_get_activation_token(activation);
  xdg_activation_token_v1_add_listener(request, &kToken, nullptr);
  if (argc > 1) xdg_activation_token_v1_set_app_id(request, argv[1]);
  xdg_activation_token_v1_commit(request);
  while (!done && wl_display_dispatch(display) != -1) {
  }
  if (!done || token.empty()) return 1;
  std::printf("%s\n", token.c_str());
  xdg_activation_token_v1_destroy(request);
  xdg_activation_v1_destroy(activation);
  wl_registry_destroy(registry);
  wl_display_disconnect(display);
  return 0;
}
