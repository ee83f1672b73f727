#pragma once

#include "foundation/core/AutoCreatedSingleton.h"
#include "platform/core/Event.h"

class AdiveryAdsManager : public AutoCreatedSingleton<AdiveryAdsManager> {
public:
    Event<> OnErrorAction;
};
