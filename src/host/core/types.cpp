/*
 * Registers the core classes, records and constants with the engine's declarations, under the
 * names scripts use. `DeclareCoreTypes` is the entry point: it declares the constants and base
 * classes, then the records and the thread and Lua managers, and ends by passing the same object
 * to `DeclareManagers`. Most members are bound by pointer, so the compiler checks that they exist,
 * but it does not check the names in the strings. Renaming a C++ member therefore leaves its
 * string as it was, and changing a string changes the name scripts must use.
 */
#include "host/core/types.h"

#include "engine/script/declare.h"
#include "host/core/app_const.h"
#include "host/core/debug_views.h"
#include "host/core/lua_helper.h"
#include "host/core/lua_manager.h"
#include "host/core/main.h"
#include "host/core/object_pool.h"
#include "host/core/panel_manager.h"
#include "host/core/sound_manager.h"
#include "host/core/thread_manager.h"
#include "host/core/timer_manager.h"

namespace Corvane {

namespace {

// Runs last, when `Manager`, `View` and `Base`, on which classes here build, have been declared.
void DeclareManagers(Engine::Declarations& types) {
    using Engine::Behaviour;
    using Engine::Saved;
    using Engine::Scripted;

    // Setting `Interval` only stores a number, while `StartTimer` stores it and adds a repetition.
    // With one running every second, `Interval = 2` changes nothing in its pace; `StartTimer(2)`
    // leaves it running beside a new one every 2 seconds. `StopTimer` must come first to replace
    // it.
    types.Class<TimerManager, Manager>("Corvane.TimerManager")
        .Property<&TimerManager::Interval, &TimerManager::SetInterval>("Interval")
        .Method<&TimerManager::StartTimer>("StartTimer(value)")
        .Method<&TimerManager::StopTimer>("StopTimer")
        .Method<&TimerManager::AddTimerEvent>("AddTimerEvent(info)")
        .Method<&TimerManager::RemoveTimerEvent>("RemoveTimerEvent(info)")
        .Method<&TimerManager::StopTimerEvent>("StopTimerEvent(info)")
        .Method<&TimerManager::ResumeTimerEvent>("ResumeTimerEvent(info)");
    // Declared without constructor or members: a script can pass an entry to the methods above but
    // gets no field of it here.
    types.Class<TimerInfo>("Corvane.TimerInfo").Hidden();

    // `Play` checks the effects setting itself, but `PlayBacksound` goes by its argument alone. A
    // script that wants the music setting respected passes the result of `CanPlayBackSound` as
    // `canPlay`.
    types.Class<SoundManager, Manager>("Corvane.SoundManager")
        .Method<&SoundManager::LoadAudioClip>("LoadAudioClip(path)")
        .Method<&SoundManager::CanPlayBackSound>("CanPlayBackSound")
        .Method<&SoundManager::CanPlaySoundEffect>("CanPlaySoundEffect")
        .Method<&SoundManager::PlayBacksound>("PlayBacksound(name, canPlay)")
        .Method<&SoundManager::Play>("Play(clip, position)");

    types.Class<PanelManager, Manager>("Corvane.PanelManager")
        .Method<&PanelManager::CreatePanel>("CreatePanel(name, func)")
        .Method<&PanelManager::ClosePanel>("ClosePanel(name)");

    types.Class<ObjectPoolManager, Manager>("Corvane.ObjectPoolManager").Hidden();

    // Static functions of a module, called without an instance. The text in brackets names the
    // parameters: "GetType(classname)" is the function `GetType` with one parameter.
    types.Module("Corvane.LuaHelper")
        .Static<&LuaHelper::GetType>("GetType(classname)")
        .Static<&LuaHelper::GetPanelManager>("GetPanelManager")
        .Static<&LuaHelper::GetResManager>("GetResManager")
        .Static<&LuaHelper::GetNetManager>("GetNetManager")
        .Static<&LuaHelper::GetSoundManager>("GetSoundManager")
        .Static<&LuaHelper::OnCallLuaFunc>("OnCallLuaFunc(data, func)")
        .Static<&LuaHelper::OnJsonCallFunc>("OnJsonCallFunc(data, func)");

    types.Class<AppView, View>("AppView").Hidden();
    types.Class<GameSpeed, Behaviour>("GameSpeed")
        .Hidden()
        .Field<&GameSpeed::speed>("speed", Saved)
        .Field<&GameSpeed::currentSpeed>("currentSpeed", Saved)
        .Field<&GameSpeed::lockSpeed>("lockSpeed", Saved)
        .Method<&GameSpeed::UpdateSpeed>("UpdateSpeed", Engine::ByName);
    types.Class<BorderTest, Behaviour>("BorderTest")
        .Hidden()
        .Field<&BorderTest::mainCamera>("mainCamera", Saved)
        .Field<&BorderTest::left_line>("left_line", Saved)
        .Field<&BorderTest::right_line>("right_line", Saved)
        .Field<&BorderTest::PD>("PD", Saved)
        .Field<&BorderTest::alpha>("alpha", Saved);
    // The flags are combined, so this field is both `Saved` and `Scripted`; the fields of the two
    // classes above are `Saved` only.
    types.Class<GameTag, Behaviour>("GameTag").Field<&GameTag::tagName>("tagName",
                                                                        Saved | Scripted);
    types.Class<DeprecatedTag, Behaviour>("Corvane.DeprecatedTag").Hidden();
}

}  // namespace

void DeclareCoreTypes(Engine::Declarations& types) {
    using Engine::Behaviour;
    using Engine::Value;
    using Values = std::vector<Value>;

    // `StaticField` binds the variable itself, so a change made in C++ is what a later read finds.
    // `Constant` is given just the value.
    types.Module("Corvane.AppConst")
        .StaticField<&AppConst::LuaBundleMode>("LuaBundleMode")
        .StaticField<&AppConst::UserId>("UserId")
        .StaticField<&AppConst::SocketPort>("SocketPort")
        .StaticField<&AppConst::SocketAddress>("SocketAddress")
        .Constant("AppName", AppConst::AppName)
        .Constant("LuaTempDir", AppConst::LuaTempDir)
        .Constant("AppPrefix", AppConst::AppPrefix)
        .StaticProperty<&AppConst::ExtName>("ExtName")
        .StaticProperty<&AppConst::AssetDir>("AssetDir")
        .StaticProperty<&AppConst::WebUrl>("WebUrl")
        .StaticProperty<&AppConst::FrameworkRoot>("FrameworkRoot");

    types.Class<Base, Behaviour>("Base");
    types.Class<Manager, Base>("Manager");
    // The base handler does nothing, so a view without a handler of its own can still be sent a
    // message.
    types.Class<View, Base>("View").Method("OnMessage(message)", [](View&, const Value&) {});
    types.Class<Main, Behaviour>("Corvane.Main");
    types.Class<DontDestroyObj, Behaviour>("DontDestroyObj");

    // Built empty and then filled: a script sets `Key` and `evParams` before it hands the record
    // to `AddEvent`, which reads both at once.
    types.Record<ThreadEvent>("ThreadEvent")
        .Constructor()
        .Field<&ThreadEvent::Key>("Key")
        .Field<&ThreadEvent::evParams>("evParams");
    // Unlike the record above, it takes both values when it is made, through `New`.
    types.Record<NotiData>("NotiData")
        .Constructor<std::string, Value>("New(evName, evParam)")
        .Field<&NotiData::evName>("evName")
        .Field<&NotiData::evParam>("evParam");
    types.Class<ThreadManager, Manager>("Corvane.ThreadManager")
        .Method<&ThreadManager::AddEvent>("AddEvent(ev, func)");

    types.Class<LuaManager, Manager>("Corvane.LuaManager")
        .Method<&LuaManager::InitStart>("InitStart")
        .Method<&LuaManager::DoFile>("DoFile(filename)")
        .Method("CallFunction(funcName, args)",
                [](LuaManager& self, const std::string& name, std::optional<Values> args) {
                    // Left-out arguments become an empty list, so the Lua function is called with
                    // no values. The results come back as one list, however many there are.
                    const Values given = args.value_or(Values());
                    return Engine::AsList(self.CallFunction(name, given));
                })
        .Method<&LuaManager::LuaGC>("LuaGC")
        .Method<&LuaManager::cleanEmptyRefrence>("cleanEmptyRefrence")
        .Method<&LuaManager::Close>("Close");

    DeclareManagers(types);
}

}  // namespace Corvane
