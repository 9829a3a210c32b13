// The game runs by itself: every two game days each corporation, the player's own included,
// takes decisions by fixed rules on its own figures. It builds up markets, products and units,
// sets opening prices, buys materials, invests in capacity, orders production, ships goods between
// its units, advertises once a month and borrows when cash runs low.
//
// Every decision is submitted as a typed decision, exactly as a decision window's would: the intake
// books it, queues it and may refuse it. A refused decision is simply not taken (nothing of it is
// booked) and the rules go on as if the rule had found no candidate, so one decision the intake
// turns down never holds up the others. A decision that fails on a data file is no refusal: the
// fault is raised again and ends the run.
//
// Random numbers choose the order in which the candidates of a rule are scanned (a draw below 0.5
// scans every index upwards from 0, otherwise downwards from the last) and a few values. The draws
// come in a fixed order, so a seeded generator plays the same game every time.
#pragma once

namespace krvg {

class GameContext;

// The thresholds the rules work with.
inline constexpr float kMaterialReorderTons = 10.0f;       // stock, on order and in transit
inline constexpr float kProductionReorderItems = 500.0f;   // stock, ordered, in work and in transit
inline constexpr float kShipmentFromItems = 200.0f;
inline constexpr float kShipmentToItems = 25.0f;
inline constexpr double kLoanCashThreshold = 15000000.0;

// The automatic decisions of corporation c (1 to NumberOfCorporations) on the game date: reads
// its live file whole into WorkCompany, takes the decisions (each through the intake, which keeps
// WorkCompany and the live file in step), and writes WorkCompany whole back as its live file.
// A live file or decision file that cannot be read or written raises DataFileError.
void MakeAutomaticDecisions(GameContext& ctx, int c);

}  // namespace krvg
