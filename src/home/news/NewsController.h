#pragma once

#include "foundation/core/AutoCreatedSingleton.h"

namespace Tessaron::Controller {

class NewsController : public AutoCreatedSingleton<NewsController> {};

} // namespace Tessaron::Controller
