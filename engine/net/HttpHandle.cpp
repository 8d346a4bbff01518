/*
 * Passes cancellation to HttpClient, whose lists hold the transfer or undelivered result.
 */
#include "engine/net/HttpHandle.h"

#include "engine/net/HttpClient.h"

namespace eng {

void HttpHandle::cancel() { HttpClient::cancel(this); }

}  // namespace eng
