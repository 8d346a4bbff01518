/*
 * Passes both page requests straight to Sdk, keeping no state.
 */
#include "account/ToProtocol.h"

#include "sdk/bridge/Sdk.h"

void ToProtocol::ToTermsUse() { Sdk::Jump2TermsUse(""); }
void ToProtocol::ToPrivacyCenter() { Sdk::Jump2PrivacyCenter(""); }
