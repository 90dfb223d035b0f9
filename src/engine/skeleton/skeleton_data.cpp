/*
 * Turns the JSON text of a skeleton into a `SkeletonData` whose parts refer to one another by
 * index. `Parse` passes the parsed JSON to `Read`, which fills the object in order of need:
 * textures, bones, slots with their attachments, events, then animations, because later parts are
 * checked against earlier ones. The readers throw an `Error` at the first thing they reject, and
 * the half-filled object is dropped with it. The searches by name at the end serve the loading as
 * well as later callers.
 */
#include "engine/skeleton/skeleton_data.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/base/error.h"
#include "engine/render/mesh_file.h"

namespace Engine {
namespace {

using Json = nlohmann::json;

// Takes four numbers from `first` on. A colour key passes 1 to step over its time, so [0.5, 1, 0,
// 0, 1] gives 1, 0, 0, 1; an array that is too short throws.
Color ColorOf(const Json& json, std::size_t first = 0) {
    return {json.at(first).get<float>(), json.at(first + 1).get<float>(),
            json.at(first + 2).get<float>(), json.at(first + 3).get<float>()};
}

/// Puts parents before their children, and refuses a parent that is missing or a cycle.
void ReadBones(SkeletonData& data, const Json& list) {
    struct Entry {
        const Json* json;
        std::string parent;
        int state = 0;  // 0 unseen, 1 on the path being followed, 2 placed
    };
    std::vector<Entry> entries;
    std::vector<std::string> names;
    for (const Json& bone : list) {
        names.push_back(bone.at("name").get<std::string>());
        // The name just pushed counts once itself, so 2 means that an earlier bone has it.
        if (std::count(names.begin(), names.end(), names.back()) > 1) {
            throw Error("bone \"{}\" is given twice", names.back());
        }
        entries.push_back({&bone, bone.value("parent", std::string())});
    }
    // Places a bone after its ancestors, depth first; a lambda can't name itself, so it comes in
    // as `self`. With "hand" (parent "arm") listed before "arm", the call for hand first places
    // arm at 0, then hand at 1 with parent 0, and the later call for arm returns at once.
    const auto place = [&](auto& self, int index, std::vector<std::string>& path) -> void {
        Entry& entry = entries[index];
        if (entry.state == 2) return;
        // Pushed before the cycle test, so the message ends on the repeated name: a under b under
        // a reads "a > b > a".
        path.push_back(names[index]);
        if (entry.state == 1) {
            std::string cycle;
            for (const std::string& name : path) cycle += (cycle.empty() ? "" : " > ") + name;
            throw Error("a cycle of bones: {}", cycle);
        }
        entry.state = 1;
        int parent = -1;
        if (!entry.parent.empty()) {
            const auto found = std::find(names.begin(), names.end(), entry.parent);
            if (found == names.end()) {
                throw Error("bone \"{}\": there is no parent \"{}\"", names[index], entry.parent);
            }
            self(self, int(found - names.begin()), path);
            // Searched again because `found` is a position in the file's list, while `parent` must
            // be one in `data.bones`, which the placing may have reordered.
            parent = data.FindBone(entry.parent);
        }
        const Json& json = *entry.json;
        data.bones.push_back(
            {names[index],
             parent,
             {json.value("x", 0.0f), json.value("y", 0.0f), json.value("rotation", 0.0f),
              json.value("scaleX", 1.0f), json.value("scaleY", 1.0f)}});
        entry.state = 2;
        path.pop_back();
    };
    for (int i = 0; i < int(entries.size()); ++i) {
        std::vector<std::string> path;
        place(place, i, path);
    }
}

AttachmentData ReadAttachment(const Json& json, const SkeletonData& data, const std::string& slot) {
    AttachmentData attachment{json.at("name").get<std::string>(), json.value("texture", 0)};
    const std::string where = "slot \"" + slot + "\" attachment \"" + attachment.name + "\"";
    if (attachment.texture < 0 || attachment.texture >= int(data.textures.size())) {
        throw Error("{}: texture {} is out of range (the skeleton has {})", where,
                    attachment.texture, data.textures.size());
    }
    if (json.contains("region")) {
        // A rectangle around (x, y), turned by its rotation, with the uv rectangle's corners.
        const Json& region = json["region"];
        const float w = region.at("width").get<float>() / 2;
        const float h = region.at("height").get<float>() / 2;
        const float turn = region.value("rotation", 0.0f) * 3.14159265f / 180;
        const float c = std::cos(turn), s = std::sin(turn);
        const Vector2 at{region.value("x", 0.0f), region.value("y", 0.0f)};
        const std::vector<float> uv = region.value("uv", std::vector<float>{0, 0, 1, 1});
        if (uv.size() != 4) throw Error("{}: uv takes four numbers", where);
        // The corners are turned about the centre first and moved after, so `x` and `y` aren't
        // rotated themselves. At 90 degrees the corner (20, 10) becomes (-10, 20) before `at` is
        // added.
        for (const Vector2 corner : {Vector2{-w, -h}, {w, -h}, {w, h}, {-w, h}}) {
            attachment.positions.push_back(
                at + Vector2{corner.x * c - corner.y * s, corner.x * s + corner.y * c});
        }
        // Same order as the corners: the first uv pair goes to (-w, -h) and the second to the
        // opposite corner (w, h). The two triangles share the edge from 0 to 2.
        attachment.uvs = {{uv[0], uv[1]}, {uv[2], uv[1]}, {uv[2], uv[3]}, {uv[0], uv[3]}};
        attachment.indices = {0, 1, 2, 0, 2, 3};
        return attachment;
    }
    MeshFile::Read(json, where, attachment.positions, attachment.uvs, attachment.indices);
    return attachment;
}

void ReadSlots(SkeletonData& data, const Json& list) {
    for (const Json& json : list) {
        SlotData slot{json.at("name").get<std::string>()};
        const std::string bone = json.at("bone").get<std::string>();
        slot.bone = data.FindBone(bone);
        if (slot.bone < 0) throw Error("slot \"{}\": there is no bone \"{}\"", slot.name, bone);
        if (json.contains("color")) slot.color = ColorOf(json["color"]);
        for (const Json& attachment : json.value("attachments", Json::array())) {
            slot.attachments.push_back(ReadAttachment(attachment, data, slot.name));
        }
        // Comes after the attachments, because the name is looked up among this slot's own. A
        // missing or null name leaves -1, which shows nothing.
        if (json.contains("attachment") && !json["attachment"].is_null()) {
            const std::string name = json["attachment"].get<std::string>();
            slot.attachment = slot.FindAttachment(name);
            if (slot.attachment < 0) {
                throw Error("slot \"{}\": there is no attachment \"{}\"", slot.name, name);
            }
        }
        // Tested before the slot is added, or it would find itself.
        if (data.FindSlot(slot.name) >= 0) throw Error("slot \"{}\" is given twice", slot.name);
        data.slots.push_back(std::move(slot));
    }
}

// Reads keys written as arrays with the time first; `read` takes the value from the rest. `end` is
// raised to the latest time and carried from timeline to timeline, so after keys at 1 and 0.5 in
// one and 0.8 in another it is 1.
template <class Value, class Read>
std::vector<SkeletonKey<Value>> Keys(const Json& json, float& end, Read read) {
    std::vector<SkeletonKey<Value>> keys;
    for (const Json& key : json) {
        keys.push_back({key.at(0).get<float>(), read(key)});
        end = std::max(end, keys.back().time);
    }
    // The file may list keys in any order. The sort is stable, so keys of equal time stay as the
    // file has them.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const auto& a, const auto& b) { return a.time < b.time; });
    return keys;
}

Animation ReadAnimation(const SkeletonData& data, const Json& json,
                        const std::vector<SkeletonEvent>& declared) {
    Animation animation{json.at("name").get<std::string>()};
    const std::string where = "animation \"" + animation.name + "\"";
    float end = 0;
    const auto pair = [](const Json& key) {
        return Vector2{key.at(1).get<float>(), key.at(2).get<float>()};
    };
    for (const Json& timeline : json.value("bones", Json::array())) {
        const std::string bone = timeline.at("bone").get<std::string>();
        BoneTimeline bones{data.FindBone(bone)};
        if (bones.bone < 0) throw Error("{}: there is no bone \"{}\"", where, bone);
        bones.rotate = Keys<float>(timeline.value("rotate", Json::array()), end,
                                   [](const Json& key) { return key.at(1).get<float>(); });
        bones.translate = Keys<Vector2>(timeline.value("translate", Json::array()), end, pair);
        bones.scale = Keys<Vector2>(timeline.value("scale", Json::array()), end, pair);
        animation.bones.push_back(std::move(bones));
    }
    for (const Json& timeline : json.value("slots", Json::array())) {
        const std::string name = timeline.at("slot").get<std::string>();
        SlotTimeline slots{data.FindSlot(name)};
        if (slots.slot < 0) throw Error("{}: there is no slot \"{}\"", where, name);
        const SlotData& slot = data.slots[slots.slot];
        slots.attachment =
            Keys<int>(timeline.value("attachment", Json::array()), end, [&](const Json& key) {
                // A null hides the slot. An unknown name also comes back as -1 from the search, so
                // it has to throw below or it would pass for a hidden slot.
                if (key.at(1).is_null()) return -1;
                const std::string attachment = key.at(1).get<std::string>();
                const int index = slot.FindAttachment(attachment);
                if (index < 0) {
                    throw Error("{}: slot \"{}\" has no attachment \"{}\"", where, name,
                                attachment);
                }
                return index;
            });
        slots.color = Keys<Color>(timeline.value("color", Json::array()), end,
                                  [](const Json& key) { return ColorOf(key, 1); });
        animation.slots.push_back(std::move(slots));
    }
    for (const Json& key : json.value("events", Json::array())) {
        const std::string name = key.at("name").get<std::string>();
        const auto found = std::find_if(declared.begin(), declared.end(),
                                        [&](const SkeletonEvent& e) { return e.name == name; });
        if (found == declared.end()) throw Error("{}: there is no event \"{}\"", where, name);
        // Starts from a copy of the declared event, so a key overrides just the values it gives:
        // declared with int 3, a key without "int" still carries 3.
        SkeletonEvent event = *found;
        event.time = key.at("time").get<float>();
        event.intValue = key.value("int", event.intValue);
        event.floatValue = key.value("float", event.floatValue);
        event.stringValue = key.value("string", event.stringValue);
        end = std::max(end, event.time);
        animation.events.push_back(std::move(event));
    }
    std::stable_sort(animation.events.begin(), animation.events.end(),
                     [](const auto& a, const auto& b) { return a.time < b.time; });
    // A duration in the file replaces the time of the last key or event; with the last at 1.2 and
    // a duration of 2, the final pose holds for 0.8 seconds.
    animation.duration = json.value("duration", end);
    return animation;
}

void Read(SkeletonData& data, const Json& json, const SkeletonData::TextureLookup& lookup) {
    data.skeletonName = json.value("name", std::string());
    for (const Json& name : json.at("textures")) {
        const std::string text = name.get<std::string>();
        Ref<Texture> texture = lookup(text);
        if (!texture) throw Error("texture \"{}\" is missing", text);
        data.textures.push_back(std::move(texture));
    }
    ReadBones(data, json.at("bones"));
    ReadSlots(data, json.value("slots", Json::array()));
    std::vector<SkeletonEvent> events;
    for (const Json& event : json.value("events", Json::array())) {
        events.push_back({event.at("name").get<std::string>(), event.value("int", 0),
                          event.value("float", 0.0f), event.value("string", std::string())});
    }
    for (const Json& animation : json.value("animations", Json::array())) {
        data.animations.push_back(ReadAnimation(data, animation, events));
        // The search returns the first match, so a pointer to another element means an earlier
        // animation has this name. `push_back` may move the elements, so pointers to them
        // shouldn't be kept before this loop ends.
        if (data.FindAnimation(data.animations.back().name) != &data.animations.back()) {
            throw Error("animation \"{}\" is given twice", data.animations.back().name);
        }
    }
    data.defaultMix = json.value("defaultMix", 0.0f);
    for (const Json& mix : json.value("mixes", Json::array())) {
        data.mixes.push_back({mix.at("from").get<std::string>(), mix.at("to").get<std::string>(),
                              mix.at("duration").get<float>()});
    }
}

}  // namespace

// Gives the first match, or -1, the same value that stands for a slot showing nothing, so a caller
// with a name from outside must test it before storing it.
int SlotData::FindAttachment(std::string_view attachmentName) const {
    for (std::size_t i = 0; i < attachments.size(); ++i) {
        if (attachments[i].name == attachmentName) return int(i);
    }
    return -1;
}

Ref<SkeletonData> SkeletonData::Parse(std::string_view json, const TextureLookup& lookup) {
    const Ref<SkeletonData> data = new SkeletonData();
    try {
        Read(*data, Json::parse(json), lookup);
    } catch (const Json::exception& error) {
        // JSON syntax errors, missing keys and wrong types come out as an `Error` with the
        // library's text; those thrown by the readers aren't caught here.
        throw Error("{}", error.what());
    }
    return data;
}

// The pointer goes into `animations` and holds as long as the data lives and that vector isn't
// changed.
const Animation* SkeletonData::FindAnimation(std::string_view name) const {
    for (const Animation& animation : animations) {
        if (animation.name == name) return &animation;
    }
    return nullptr;
}

int SkeletonData::FindBone(std::string_view name) const {
    for (std::size_t i = 0; i < bones.size(); ++i) {
        if (bones[i].name == name) return int(i);
    }
    return -1;
}

int SkeletonData::FindSlot(std::string_view name) const {
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (slots[i].name == name) return int(i);
    }
    return -1;
}

}  // namespace Engine
