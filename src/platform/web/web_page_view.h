// The game's page display on the web engine. It browses off the record (no cookies, cache or
// history are kept on the disk), refuses every download, opens no new windows, and asks the
// owner before it follows any address, whether handed to it or clicked in a page, and before it
// fetches anything else a page asks for.
#pragma once

#include <memory>

#include "platform/page_view.h"

namespace krvg {

std::unique_ptr<IPageView> MakeWebPageView(QWidget* parent);

// Sets what the engine needs before the application object is made: shared graphics contexts,
// and, only when the program runs as the superuser (where the engine's sandbox cannot start),
// the sandbox switched off. Other users keep the sandbox.
void PrepareWebEngine();

}  // namespace krvg
