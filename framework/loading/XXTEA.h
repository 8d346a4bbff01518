#pragma once
// The same cipher under its own name: every operation behaves exactly as MainTea's.
#include "framework/loading/MainTea.h"

class XXTEA : public MainTea {};
