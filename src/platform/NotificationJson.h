#pragma once

#include "engine/Json.h"
#include "platform/Notifications.h"

namespace solvira {

// The stored forms, under the names by which the JSON library looks for them.
void to_json(Json& json, const NotificationChannel& channel);
void from_json(const Json& json, NotificationChannel& channel);
void to_json(Json& json, const Notification& notification);
void from_json(const Json& json, Notification& notification);

}  // namespace solvira
