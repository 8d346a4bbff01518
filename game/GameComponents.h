#pragma once
// The composition root of the component types: every scene component of the engine and of the
// game registers here, once per process, before any scene or template loads.
void registerGameComponents();
