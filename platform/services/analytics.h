#pragma once
// Both analytics stand-ins, for code that talks to both.

#include "platform/services/event_analytics.h"
#include "platform/services/page_view_analytics.h"
