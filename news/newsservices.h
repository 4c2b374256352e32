#pragma once

// Hands the world the news operations it calls but cannot include (the world sits below the
// news layer). The program start calls it once, as does every test world.
void ConnectNewsToWorld();
