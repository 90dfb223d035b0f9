/*
 * Controls a skeleton's animation state from Lua and checks what a script sees. The fixture stores
 * the hero's state in the global `state`, and `hear` appends words to `heard`, so the order of
 * callbacks can be read back as one string. Failures come in two forms: logged errors are counted
 * with TakeErrors, and raised ones are caught with LuaFailure.
 */
#include "actors_test.h"
#include "engine/toolkit/input_field.h"
#include "host/luautil/util_adapters.h"

namespace Testing {
namespace {

using namespace Engine;
using testing::HasSubstr;

class SpineAdditionsTest : public ActorsTest {
protected:
    SpineAdditionsTest() {
        const Ref<SkeletonAnimation> hero =
            SceneObject::Create("Hero")->AddComponent<SkeletonAnimation>();
        hero->SetData(LoadHero());
        SetGlobal("state", hero->State());
        Lua("Util = Corvane.Util; heard = ''; function hear(t) heard = heard .. t .. ' ' end");
    }
};

TEST_F(SpineAdditionsTest, ARequestByNameIsRememberedAndAMissingNameIsLoggedAndIgnored) {
    EXPECT_TRUE(Lua<bool>("return state.cacheAnimName == nil and not state.cacheLoop"));
    EXPECT_EQ(Lua<std::string>("return state:SetAnimation(0, 'idle', true).animationName"), "idle");
    EXPECT_TRUE(Lua<bool>("return state.cacheAnimName == 'idle' and state.cacheLoop"));

    EXPECT_TRUE(Lua<bool>("return state:SetAnimation(0, 'missing', false) == nil"));
    EXPECT_EQ(TakeErrors("未找到动画，  spine 名称：hero  missing"), 1);
    // A missing name leaves the playing animation alone, but the cached name and loop flag follow
    // the request, not what plays.
    EXPECT_EQ(Lua<std::string>("return state:GetCurrent(0).animationName"), "idle");
    EXPECT_TRUE(Lua<bool>("return state.cacheAnimName == 'missing' and not state.cacheLoop"));

    // With this flag set, the same request still returns nil but logs nothing.
    Lua("state.isEmptyState = true");
    EXPECT_TRUE(Lua<bool>("return state:SetAnimation(0, 'missing', false) == nil"));
    EXPECT_EQ(TakeErrors("未找到动画"), 0);

    // Unlike SetAnimation, AddAnimation raises the error to the script.
    EXPECT_THAT(LuaFailure("state:AddAnimation(0, 'missing', false, 0)"),
                HasSubstr("Animation not found: missing"));
}

TEST_F(SpineAdditionsTest, LuaAsksWhetherAnAnimationExistsAndHowLongItLasts) {
    EXPECT_TRUE(Lua<bool>("return state:IsAnimExist('wave')"));
    EXPECT_FALSE(Lua<bool>("return state:IsAnimExist('missing')"));
    EXPECT_EQ(Lua<float>("return state:GetAnimatoDurationWithAnimName('wave')"), 0.5f);
    // The same question can be put to the skeleton data, without going through the state.
    EXPECT_EQ(Lua<float>("return state.Data:GetAnimatoDurationWithAnimName('idle')"), 1.0f);
    EXPECT_THAT(LuaFailure("state:GetAnimatoDurationWithAnimName('missing')"),
                HasSubstr("missing"));
}

TEST_F(SpineAdditionsTest, EntryAndEventDelegatesCallLuaAndLogItsErrors) {
    Lua(R"(
        local entry = state:SetAnimation(0, 'wave', false)
        entry.Start:AddListener(Util.ToSpineEntryDelegate(function(e) hear('start ' .. e.animationName) end))
        entry.Complete:AddListener(Util.ToSpineEntryDelegate(function(e) error('complete failed', 0) end))
        entry.Event:AddListener(Util.ToSpineEventDelegate(function(e, event)
            hear(event.name .. ' ' .. event.stringValue .. ' ' .. e.animationName) end))
        entry.Complete:AddListener(Util.ToSpineEntryDelegate(function(e) hear('complete') end))
    )");
    // This counts the whole shared list, not this test's share of it, so the list must be empty
    // when the test begins.
    EXPECT_EQ(Corvane::Util::function_list.size(), 4u) << "every handle is kept";
    // The wave lasts 0.5 seconds, so 0.6 carries it past its end and Complete fires.
    Advance(0.6);
    // `hear` adds a space after each call, hence the trailing one. The order shows the start, then
    // the event with its string "bell", then the completion.
    EXPECT_EQ(Lua<std::string>("return heard"), "start wave hit bell wave complete ");
    EXPECT_EQ(TakeErrors("complete failed"), 1) << "logged, and the next listener still hears";
}

}  // namespace
}  // namespace Testing
