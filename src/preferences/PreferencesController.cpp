#include "preferences/PreferencesController.h"

PreferencesController::PreferencesController(QObject* parent) : QObject(parent) {}

PreferencesController::~PreferencesController() = default;
