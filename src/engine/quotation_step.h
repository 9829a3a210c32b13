// One step of the random walk that moves the exchange quotations of the securities and the
// material prices of the regions; the heartbeat runs BourseUpdatesPerDay of them a game day.
#pragma once

namespace krvg {

class GameContext;

// Reseeds the generator from the clock; with BourseUpdatesPerDay 0 nothing moves. Otherwise
// every security, then every region, draws one number u and its quotation q becomes
// q x (1 + V x (0.5 - u) / 100 + T / 365 / BourseUpdatesPerDay), in single precision, rounded
// half to even (V the volatility in percent, T the yearly trend). A quotation is a 16-bit
// number of tenths: a step that would pass 32,767 holds it at 32,767.
void MoveBourseQuotes(GameContext& ctx);

}  // namespace krvg
