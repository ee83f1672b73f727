#pragma once

#include "platform/core/Task.h"

/// What a lost answer left open waits for: the servers answering again. Work that cannot tell whether an order went
/// through waits here, and settles it then, instead of at the next start.
namespace ServiceApi::LineNotice {

/// Ends at the next reply with a success status on any path to the servers, or at the next Knock.
Task<> Next();
/// The request paths report each reply with a success status.
void Answered();
/// A screen that shows what may still be unsettled has opened: whatever waits tries now.
void Knock();

} // namespace ServiceApi::LineNotice
