// The blocks of a corporation's company data file that each operation reads into WorkCompany and
// writes back: one character per block ("#" the decision-area mask, "$" the scalars, "%" to "m"
// blocks 2 to 74, "n" the cash balance alone). The counts, id lists and masks come with every
// selection. A selection names exactly what its operation books, so a block it leaves out keeps
// what the live file holds.
#pragma once

namespace krvg::blocks {

// ---- the intake --------------------------------------------------------------------------------
inline constexpr const char* kScalars = "$";               // abolition, surveys, stock approval
inline constexpr const char* kDecisionAreaMask = "#";
inline constexpr const char* kAdvertising = "n=";          // cash, AdvertisingCosts
inline constexpr const char* kDevelopment = "nA";          // cash, DevelopmentCosts
inline constexpr const char* kOvertime = "S";              // OvertimeLevel
// Capacity, ordered volume, materials and their use; the overtime level sets time and wage.
inline constexpr const char* kProductionBatch = "R,KIJHcdS";
// A cancelled batch gives back its materials and puts what it made into finished stock.
inline constexpr const char* kProductionCancel = ",HIJK-.cd/0";
inline constexpr const char* kVendorPurchase = "nDEL\\";   // cash, on order, creditors, purchase costs
inline constexpr const char* kMaterialMove = "nHIFGef]";   // cash, available, in transit, transferred, move costs
inline constexpr const char* kShipment = "n029:^/1";       // cash, goods value, in transit, delivered, transport costs
inline constexpr const char* kImprovementInvestment = "nN";
inline constexpr const char* kCapacityInvestment = "nP";
inline constexpr const char* kWarehouseInvestment = "nT";
inline constexpr const char* kLoans = "$higlkm";           // scalars and the account blocks
inline constexpr const char* kSecurities = "$%&";          // scalars, SecurityUnits, SecurityPurchaseValues
inline constexpr const char* kAssetSale = "$PQTUDEFGHI+/012%&";

// ---- due decisions -----------------------------------------------------------------------------
inline constexpr const char* kUnitProductivity = "O";      // a unit completed, an improvement
// An abolished unit writes off its plant, warehouses, stocks and everything under way.
inline constexpr const char* kUnitAbolition = "$&RPQTUVDEFGHIJK(+,-./012";
inline constexpr const char* kCurrentPrices = "<";
inline constexpr const char* kAdvertisingEffect = ">";
inline constexpr const char* kDevelopmentLevel = "B";
inline constexpr const char* kReservedInventory = "(";
inline constexpr const char* kPlantCapacity = "R";
inline constexpr const char* kWarehouseCapacity = "V";
inline constexpr const char* kProductionStart = "n.";      // cash, WorkInProgressValue
// A running batch: the cash, work in progress, ordered volume, wages, finished goods, allocated
// materials and the production figures.
inline constexpr const char* kRunningBatch = "n-.,[/0JK56";
inline constexpr const char* kVendorDelivery = "DEHIab";   // on order, available, purchased
inline constexpr const char* kMaterialMoveArrival = "FGHI_`";
inline constexpr const char* kMaterialPayment = "nL";      // cash, TradeCreditors
inline constexpr const char* kShipmentArrival = "12/078";
inline constexpr const char* kCustomerPayment = "n+";      // cash, TradeDebtors

}  // namespace krvg::blocks
