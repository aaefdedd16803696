#pragma once
// Gives the maintenance window's buttons their operations.

namespace zq {

class MaintenanceState;

// The four "hinzufügen" and the two delete buttons.
void BindMaintenanceOperations(MaintenanceState &m);

} // namespace zq
