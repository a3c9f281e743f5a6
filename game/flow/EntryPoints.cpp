/*
 * Turns a walk into a lit door into a teleport. The trigger compares this object's own tag with
 * the door table, switches the object off and passes the matching room index to the avatar found
 * in Start.
 */
#include "game/flow/EntryPoints.h"

#include <array>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/avatar/PlayerMovement.h"
#include "game/flow/ServiceLookup.h"
#include "game/scene/FieldTable.h"

namespace game {
namespace {

struct Door {
    std::string_view tag;
    int room;
};

// In the order the tags are checked.
constexpr std::array<Door, 5> Doors{{
    {"Class1", 0},
    {"Class2", 1},
    {"Class3", 4},
    {"Cafe", 3},
    {"Science", 2},
}};

}  // namespace

void EntryPoints::ActivateEntryPoint() {
    gameObject().SetActive(true);
    if (auraParticle) {
        auraParticle->Clear();
        auraParticle->Play();
    }
}

void EntryPoints::Start() { LookUp(playerMovement); }

void EntryPoints::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().CompareTag("Player")) return;
    for (const Door& door : Doors) {
        // An object whose tag is not in the table runs through the loop and stays on.
        if (!gameObject().CompareTag(door.tag)) continue;
        // The door goes dark even when the avatar is missing and no teleport follows.
        gameObject().SetActive(false);
        if (Present(playerMovement, "EntryPoints")) playerMovement->TeleportPlayer(door.room);
        return;
    }
}

void EntryPoints::Fields(FieldTable<EntryPoints>& table) {
    table.Add("auraParticle", &EntryPoints::auraParticle);
}

}  // namespace game
