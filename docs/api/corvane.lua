---@meta
-- The Lua API of Corvane, written by corvane-api from the type declarations.
-- Do not edit: run `corvane-api docs/api/corvane.lua` after changing a declaration.

Corvane = {}
Corvane.Scripts = {}
Corvane.Scripts.Utility = {}
Corvane.Storlit = {}
Engine = {}
QN = {}
Storlit = {}
Storlit.AssignedResources = {}
Storlit.AssignedResources.Runtime = {}

---@class AnnularSlider : Engine.Selectable
---@field FillImage Engine.Image?
---@field FillOrigin integer
---@field Clockwise boolean
---@field WholeNumbers boolean
---@field MinValue number
---@field MaxValue number
---@field MaxAngle number
---@field Value number
---@field HandleRect Engine.RectLayout?
---@field Radius number
---@field TowardCenter boolean
---@field NormalizedValue number
---@field OnValueChanged Engine.Event
---@field OnBeginDragged Engine.Event
---@field OnDragging Engine.Event
---@field OnEndDragged Engine.Event
AnnularSlider = {}

---@param e Engine.PointerEvent
function AnnularSlider:OnPointerDown(e) end

---@param e Engine.PointerEvent
function AnnularSlider:OnDrag(e) end

---@param e Engine.PointerEvent
function AnnularSlider:OnPointerUp(e) end

function AnnularSlider:Rebuild() end

function AnnularSlider:LayoutComplete() end

function AnnularSlider:GraphicUpdateComplete() end

---@enum AnnularSlider.FillOrigin
AnnularSlider.FillOrigin = {
    Bottom = 0,
    Right = 1,
    Top = 2,
    Left = 3,
}

---@class AsynDownloadMono : Engine.Behaviour
AsynDownloadMono = {}

---@class AutoAdsorptionScrollView : Engine.Behaviour
---@field content Engine.SceneObject?
---@field speed number
AutoAdsorptionScrollView = {}

---@param e Engine.PointerEvent
function AutoAdsorptionScrollView:OnBeginDrag(e) end

---@param e Engine.PointerEvent
function AutoAdsorptionScrollView:OnDrag(e) end

---@param e Engine.PointerEvent
function AutoAdsorptionScrollView:OnEndDrag(e) end

---@return integer
function AutoAdsorptionScrollView:GetCurNodeCount() end

---@return integer
function AutoAdsorptionScrollView:GetMaxNodeCount() end

---@param callback function?
function AutoAdsorptionScrollView:SubscribeCallback(callback) end

---@param appointNode integer
---@return boolean
function AutoAdsorptionScrollView:ToAppointNode(appointNode) end

function AutoAdsorptionScrollView:UnsubscribeCallback() end

---@class Base : Engine.Behaviour
Base = {}

---@class Corvane.AppConst
---@field LuaBundleMode boolean
---@field UserId string
---@field SocketPort integer
---@field SocketAddress string
---@field AppName string "Corvane"
---@field LuaTempDir string "Lua/"
---@field AppPrefix string "Corvane_"
---@field ExtName string read-only
---@field AssetDir string read-only
---@field WebUrl string read-only
---@field FrameworkRoot string read-only
Corvane.AppConst = {}

---@class Corvane.ByteBuffer : Engine.Object
Corvane.ByteBuffer = {}

---@param data Engine.Bytes|string?
---@return Corvane.ByteBuffer?
function Corvane.ByteBuffer.New(data) end

---@param v integer
function Corvane.ByteBuffer:WriteByte(v) end

---@param v integer
function Corvane.ByteBuffer:WriteShort(v) end

---@param v integer
function Corvane.ByteBuffer:WriteInt(v) end

---@param v integer
function Corvane.ByteBuffer:WriteLong(v) end

---@param v number
function Corvane.ByteBuffer:WriteFloat(v) end

---@param v number
function Corvane.ByteBuffer:WriteDouble(v) end

---@param v string
function Corvane.ByteBuffer:WriteString(v) end

---@param v Engine.Bytes|string
function Corvane.ByteBuffer:WriteBytes(v) end

---@param strBuffer string
function Corvane.ByteBuffer:WriteBuffer(strBuffer) end

---@return integer
function Corvane.ByteBuffer:ReadByte() end

---@return integer
function Corvane.ByteBuffer:ReadShort() end

---@return integer
function Corvane.ByteBuffer:ReadInt() end

---@return integer
function Corvane.ByteBuffer:ReadLong() end

---@return number
function Corvane.ByteBuffer:ReadFloat() end

---@return number
function Corvane.ByteBuffer:ReadDouble() end

---@return string
function Corvane.ByteBuffer:ReadString() end

---@return Engine.Bytes|string
function Corvane.ByteBuffer:ReadBytes() end

---@return string
function Corvane.ByteBuffer:ReadBuffer() end

---@return Engine.Bytes|string
function Corvane.ByteBuffer:ToBytes() end

function Corvane.ByteBuffer:Flush() end

function Corvane.ByteBuffer:Close() end

---@class Corvane.ClearMemoryDelegate : Engine.Behaviour
Corvane.ClearMemoryDelegate = {}

---@param callback function?
function Corvane.ClearMemoryDelegate:ClearMemoryCoroutine(callback) end

---@class Corvane.FileUtil : Engine.Behaviour
---@field _Instance Corvane.FileUtil?
---@field Instance Corvane.FileUtil read-only
---@field PathURL string read-only
---@field FilePathURL string read-only
Corvane.FileUtil = {}

---@param data string
---@param name string
---@overload fun(data: Engine.Bytes|string, name: string)
function Corvane.FileUtil:SaveFile(data, name) end

---@param filename string
---@return string
function Corvane.FileUtil:LoadFileInPackage(filename) end

---@param name string
---@param func function?
function Corvane.FileUtil:LoadFile(name, func) end

---@param name string
---@param func function?
function Corvane.FileUtil:LoadLocalImageFromUrl(name, func) end

---@class Corvane.LuaBehaviour : View
Corvane.LuaBehaviour = {}

---@param go Engine.SceneObject?
---@param luafunc function?
function Corvane.LuaBehaviour:AddClick(go, luafunc) end

---@param go Engine.SceneObject?
function Corvane.LuaBehaviour:RemoveClick(go) end

function Corvane.LuaBehaviour:ClearClick() end

---@class Corvane.LuaDelegateBehavior : Engine.Behaviour
---@field testString string
Corvane.LuaDelegateBehavior = {}

function Corvane.LuaDelegateBehavior:ForceAwake() end

function Corvane.LuaDelegateBehavior:HandAwake() end

---@param onstart function?
---@param onupdate function?
---@param ondestroy function?
function Corvane.LuaDelegateBehavior:InitDelegate(onstart, onupdate, ondestroy) end

---@param luafunc function?
function Corvane.LuaDelegateBehavior:SetOnStartDelegate(luafunc) end

---@param luafunc function?
function Corvane.LuaDelegateBehavior:SetOnUpdateDelegate(luafunc) end

---@param luafunc function?
function Corvane.LuaDelegateBehavior:SetOnDestroyDelegate(luafunc) end

---@param luafunc function?
function Corvane.LuaDelegateBehavior:SetOnFixUpdateDelegate(luafunc) end

---@param luafunc function?
function Corvane.LuaDelegateBehavior:SetOnEnabledDelegate(luafunc) end

---@param luafunc function?
function Corvane.LuaDelegateBehavior:SetOnDisableDelegate(luafunc) end

---@param luafunc function?
function Corvane.LuaDelegateBehavior:SetOnLastUpdateDelegate(luafunc) end

---@param luafunc function?
function Corvane.LuaDelegateBehavior:SetOnColliderEnterDelegate(luafunc) end

---@param luafunc function?
function Corvane.LuaDelegateBehavior:SetOnColliderExitDelegate(luafunc) end

---@param luafunc function?
function Corvane.LuaDelegateBehavior:SetColliderStayDelegate(luafunc) end

---@param start number
---@param to number
---@param duration number
---@param setter function?
---@return Engine.Tween?
function Corvane.LuaDelegateBehavior:SetTwirlaToDelegate(start, to, duration, setter) end

function Corvane.LuaDelegateBehavior:ClearDelegates() end

---@param go Engine.SceneObject?
---@param luafunc function?
function Corvane.LuaDelegateBehavior:AddClick(go, luafunc) end

---@param go Engine.SceneObject?
function Corvane.LuaDelegateBehavior:RemoveClick(go) end

function Corvane.LuaDelegateBehavior:ClearClick() end

function Corvane.LuaDelegateBehavior:ClearKeywordFunc() end

---@param eventname string
---@param onevent function?
function Corvane.LuaDelegateBehavior:AddFrameEvent(eventname, onevent) end

---@param eventname string
function Corvane.LuaDelegateBehavior:OnAnimEvent(eventname) end

---@param rect Engine.RectLayout
---@param pos Engine.Vector2
---@param cam Engine.Object?
---@return Engine.Vector2
function Corvane.LuaDelegateBehavior:ScreenPointToUIPoint(rect, pos, cam) end

---@class Corvane.LuaHelper
Corvane.LuaHelper = {}

---@param classname string
---@return table
function Corvane.LuaHelper.GetType(classname) end

---@return Engine.Object?
function Corvane.LuaHelper.GetPanelManager() end

---@return Engine.Object?
function Corvane.LuaHelper.GetResManager() end

---@return Engine.Object?
function Corvane.LuaHelper.GetNetManager() end

---@return Engine.Object?
function Corvane.LuaHelper.GetSoundManager() end

---@param data Engine.Bytes|string
---@param func function?
function Corvane.LuaHelper.OnCallLuaFunc(data, func) end

---@param data string
---@param func function?
function Corvane.LuaHelper.OnJsonCallFunc(data, func) end

---@class Corvane.LuaManager : Manager
Corvane.LuaManager = {}

function Corvane.LuaManager:InitStart() end

---@param filename string
function Corvane.LuaManager:DoFile(filename) end

---@param funcName string
---@param args (any)[]?
---@return (any)[]?
function Corvane.LuaManager:CallFunction(funcName, args) end

function Corvane.LuaManager:LuaGC() end

function Corvane.LuaManager:cleanEmptyRefrence() end

function Corvane.LuaManager:Close() end

---@class Corvane.Main : Engine.Behaviour
Corvane.Main = {}

---@class Corvane.NativeCenter : Engine.Behaviour
---@field _Instance Corvane.NativeCenter?
---@field Instance Corvane.NativeCenter read-only
---@field _onpmssuccess function?
Corvane.NativeCenter = {}

function Corvane.NativeCenter:Login() end

function Corvane.NativeCenter:IsLogin() end

---@param _url string
function Corvane.NativeCenter:OpenWebviewUrl(_url) end

function Corvane.NativeCenter:LoadZomivoCustomerPage() end

function Corvane.NativeCenter:BindUser() end

---@param role string
---@param role_id string
function Corvane.NativeCenter:CreateRole(role, role_id) end

function Corvane.NativeCenter:SwitchAccount() end

---@param _metaname string
---@return string
function Corvane.NativeCenter:ReadMeta(_metaname) end

---@return boolean
function Corvane.NativeCenter:CheckStoragePermission() end

function Corvane.NativeCenter:RequestStoragePermission() end

---@param _str string
function Corvane.NativeCenter:TrackEvent(_str) end

function Corvane.NativeCenter:LogOut() end

---@param _str string
function Corvane.NativeCenter:NativeShare(_str) end

---@param server_name string
---@param server_id string
---@param role_id string
---@param role_name string
function Corvane.NativeCenter:NotyfyZone(server_name, server_id, role_id, role_name) end

---@param _jsonstr string
function Corvane.NativeCenter:DoCash(_jsonstr) end

---@return boolean
function Corvane.NativeCenter:IsNotifiAllow() end

---@param json_str string
---@return string
function Corvane.NativeCenter:CallStrAndroidNative(json_str) end

---@param _platform string
---@param title string
---@param text string
---@param url string
function Corvane.NativeCenter:ShareScreenshoot(_platform, title, text, url) end

---@param str string
function Corvane.NativeCenter:OnMsg(str) end

---@param str string
function Corvane.NativeCenter:CallIosNative(str) end

---@param state string
---@param url string
---@param errorMsg string
function Corvane.NativeCenter:TrackGameUpdateAssetEvent(state, url, errorMsg) end

---@return string
function Corvane.NativeCenter:GetSystemLan() end

---@return string
function Corvane.NativeCenter:GetCurrentLan() end

---@class Corvane.NetworkManager : Manager
Corvane.NetworkManager = {}

function Corvane.NetworkManager:OnInit() end

function Corvane.NetworkManager:Unload() end

---@param func string
---@param args (any)[]?
---@return (any)[]?
function Corvane.NetworkManager:CallMethod(func, args) end

---@param _event integer
---@param data Corvane.ByteBuffer?
function Corvane.NetworkManager.AddEvent(_event, data) end

function Corvane.NetworkManager:SendConnect() end

---@param buffer Corvane.ByteBuffer
function Corvane.NetworkManager:SendMessage(buffer) end

---@class Corvane.PanelManager : Manager
Corvane.PanelManager = {}

---@param name string
---@param func function?
function Corvane.PanelManager:CreatePanel(name, func) end

---@param name string
function Corvane.PanelManager:ClosePanel(name) end

---@class Corvane.Protocal
---@field Connect integer 101
---@field Exception integer 102
---@field Disconnect integer 103
Corvane.Protocal = {}

---@class Corvane.ResourceManager : Manager
---@field files_version_dic table<string, string>
---@field mode Corvane.ResourceManagerMode
---@field currentLoadingAbName string?
---@field currentLoadingAsset string?
---@field preloadingRequests table<string, Engine.BundleRequest?>
Corvane.ResourceManager = {}

function Corvane.ResourceManager:Initialize() end

---@param abname string
---@return string?
function Corvane.ResourceManager:AssetBundlePath(abname) end

---@param abname string
---@return Engine.Bundle?
function Corvane.ResourceManager:LoadAssetBundle(abname) end

---@param abname string
---@return Engine.Bundle?
function Corvane.ResourceManager:LoadAssetBundleAsync(abname) end

---@param pathname string
---@return string?
function Corvane.ResourceManager:GetNameFromPath(pathname) end

---@param pathPrefix string
---@return (string)[]
function Corvane.ResourceManager:GetNamesFromPathPrefix(pathPrefix) end

---@param abName string
---@param assetname string
---@return Engine.Sprite?
function Corvane.ResourceManager:LoadSpriteAsset(abName, assetname) end

---@param abName string
---@param assetNames (string)[]
---@param func function?
function Corvane.ResourceManager:LoadPrefab(abName, assetNames, func) end

---@param abname string
---@param assetname string
---@param _type string
---@return boolean
function Corvane.ResourceManager:IsAssetExist(abname, assetname, _type) end

---@param threadcount integer
---@param LuaT table?
---@param _onprocess function?
---@param _onend function?
function Corvane.ResourceManager:PreloadABList(threadcount, LuaT, _onprocess, _onend) end

---@param threadcount integer
---@param LuaT table?
---@param _onprocess function?
---@param _onend function?
function Corvane.ResourceManager:PreloadABListAsync(threadcount, LuaT, _onprocess, _onend) end

---@param threadcount integer
---@param LuaT table?
---@param _onprocess function?
---@param _onend function?
function Corvane.ResourceManager:PreloadABListSync(threadcount, LuaT, _onprocess, _onend) end

function Corvane.ResourceManager:StopPreload() end

---@param abname string
---@param unloadAllLoadedObjects boolean
function Corvane.ResourceManager:UnloadSelectedTar(abname, unloadAllLoadedObjects) end

---@param _selected table?
---@param _keep table?
---@param unloadAllLoadedObjects boolean
function Corvane.ResourceManager:UnloadSelectedList(_selected, _keep, unloadAllLoadedObjects) end

---@param _ltable table?
---@param unloadAllLoadedObjects boolean
function Corvane.ResourceManager:UnloadUnSelectedList(_ltable, unloadAllLoadedObjects) end

function Corvane.ResourceManager:CleanUnloadedAssets() end

---@param abName string
---@return boolean
function Corvane.ResourceManager:IsBundleLoadedOrLoading(abName) end

---@return (string)[]
function Corvane.ResourceManager:GetBundlesKeys() end

---@return table?
function Corvane.ResourceManager:GetBundles() end

---@return string
function Corvane.ResourceManager:GetBundleRefCountList() end

---@return integer
function Corvane.ResourceManager:GetBundleRefCount() end

---@param count integer
function Corvane.ResourceManager:OnLowMemory(count) end

---@enum Corvane.ResourceManagerMode
Corvane.ResourceManagerMode = {
    Sync = 0,
    Async = 1,
}

---@class Corvane.Scripts.Utility.PeltoDrag : Engine.Behaviour
---@field camera Engine.Camera?
Corvane.Scripts.Utility.PeltoDrag = {}

---@param camera Engine.Camera?
function Corvane.Scripts.Utility.PeltoDrag:SetCamera(camera) end

---@param f function?
function Corvane.Scripts.Utility.PeltoDrag:SetBeginLuaCallBack(f) end

---@param f function?
function Corvane.Scripts.Utility.PeltoDrag:SetInLuaCallBack(f) end

---@param f function?
function Corvane.Scripts.Utility.PeltoDrag:SetEndLuaCallBack(f) end

---@param f function?
function Corvane.Scripts.Utility.PeltoDrag:SetPointerClickBack(f) end

---@param e Engine.PointerEvent?
function Corvane.Scripts.Utility.PeltoDrag:OnBeginDrag(e) end

---@param e Engine.PointerEvent?
function Corvane.Scripts.Utility.PeltoDrag:OnDrag(e) end

---@param e Engine.PointerEvent?
function Corvane.Scripts.Utility.PeltoDrag:OnEndDrag(e) end

---@param e Engine.PointerEvent?
function Corvane.Scripts.Utility.PeltoDrag:OnPointerClick(e) end

---@class Corvane.Scripts.Utility.PeltoDropDown : Engine.Dropdown
Corvane.Scripts.Utility.PeltoDropDown = {}

---@param text string
function Corvane.Scripts.Utility.PeltoDropDown:SetOption(text) end

---@param f function?
function Corvane.Scripts.Utility.PeltoDropDown:SetLuaCallBack(f) end

---@param e Engine.PointerEvent
function Corvane.Scripts.Utility.PeltoDropDown:OnPointerClick(e) end

---@class Corvane.Scripts.Utility.PeltoScrollRect : Engine.ScrollRect
Corvane.Scripts.Utility.PeltoScrollRect = {}

---@param f function?
function Corvane.Scripts.Utility.PeltoScrollRect:SetLuaCallBack(f) end

---@param f function?
function Corvane.Scripts.Utility.PeltoScrollRect:SetBeginLuaCallBack(f) end

---@param f function?
function Corvane.Scripts.Utility.PeltoScrollRect:SetInLuaCallBack(f) end

---@param f function?
function Corvane.Scripts.Utility.PeltoScrollRect:SetEndLuaCallBack(f) end

---@param type integer
function Corvane.Scripts.Utility.PeltoScrollRect:SetMovementType(type) end

---@param hor boolean
---@param bar Engine.SceneObject?
function Corvane.Scripts.Utility.PeltoScrollRect:SetScrollBar(hor, bar) end

---@param type integer
---@param value integer
function Corvane.Scripts.Utility.PeltoScrollRect:SetLayerGroup(type, value) end

---@param type integer
---@param value integer
---@param vecX integer
---@param vecY integer
function Corvane.Scripts.Utility.PeltoScrollRect:SetGridLayerGroup(type, value, vecX, vecY) end

---@param e Engine.PointerEvent
function Corvane.Scripts.Utility.PeltoScrollRect:OnBeginDrag(e) end

---@param e Engine.PointerEvent
function Corvane.Scripts.Utility.PeltoScrollRect:OnDrag(e) end

---@param e Engine.PointerEvent
function Corvane.Scripts.Utility.PeltoScrollRect:OnEndDrag(e) end

---@param e Engine.PointerEvent
function Corvane.Scripts.Utility.PeltoScrollRect:OnPointerClick(e) end

---@class Corvane.Scripts.Utility.PeltoUIDrag : Engine.Behaviour
Corvane.Scripts.Utility.PeltoUIDrag = {}

---@param f function?
function Corvane.Scripts.Utility.PeltoUIDrag:SetPointerClickBack(f) end

---@param f function?
function Corvane.Scripts.Utility.PeltoUIDrag:SetPointerDownLuaCallBack(f) end

---@param f function?
function Corvane.Scripts.Utility.PeltoUIDrag:SetPointerUpLuaCallBack(f) end

---@param f function?
function Corvane.Scripts.Utility.PeltoUIDrag:SetBeginLuaCallBack(f) end

---@param f function?
function Corvane.Scripts.Utility.PeltoUIDrag:SetInLuaCallBack(f) end

---@param f function?
function Corvane.Scripts.Utility.PeltoUIDrag:SetEndLuaCallBack(f) end

---@param e Engine.PointerEvent?
function Corvane.Scripts.Utility.PeltoUIDrag:OnPointerDown(e) end

---@param e Engine.PointerEvent?
function Corvane.Scripts.Utility.PeltoUIDrag:OnPointerUp(e) end

---@param e Engine.PointerEvent?
function Corvane.Scripts.Utility.PeltoUIDrag:OnPointerClick(e) end

---@param e Engine.PointerEvent?
function Corvane.Scripts.Utility.PeltoUIDrag:OnBeginDrag(e) end

---@param e Engine.PointerEvent?
function Corvane.Scripts.Utility.PeltoUIDrag:OnDrag(e) end

---@param e Engine.PointerEvent?
function Corvane.Scripts.Utility.PeltoUIDrag:OnEndDrag(e) end

---@class Corvane.Scripts.Utility.PointerClick : Engine.Behaviour
Corvane.Scripts.Utility.PointerClick = {}

---@param f function?
function Corvane.Scripts.Utility.PointerClick:SetOnClickLuaCallback(f) end

---@param f function?
function Corvane.Scripts.Utility.PointerClick:SetTutoCallback(f) end

---@param f function?
---@param forever boolean
function Corvane.Scripts.Utility.PointerClick:ReplaceActionWithLuaFunc(f, forever) end

---@param e Engine.PointerEvent?
function Corvane.Scripts.Utility.PointerClick:OnPointerClick(e) end

function Corvane.Scripts.Utility.PointerClick:OnMouseDown() end

function Corvane.Scripts.Utility.PointerClick:OnMouseUpAsButton() end

---@class Corvane.SoundManager : Manager
Corvane.SoundManager = {}

---@param path string
---@return Engine.AudioClip?
function Corvane.SoundManager:LoadAudioClip(path) end

---@return boolean
function Corvane.SoundManager:CanPlayBackSound() end

---@return boolean
function Corvane.SoundManager:CanPlaySoundEffect() end

---@param name string
---@param canPlay boolean
function Corvane.SoundManager:PlayBacksound(name, canPlay) end

---@param clip Engine.AudioClip?
---@param position Engine.Vector3
function Corvane.SoundManager:Play(clip, position) end

---@class Corvane.SoundOperation : Engine.Behaviour
---@field FUNCTIONS table<integer, function?>
Corvane.SoundOperation = {}
-- saved: Corvane.SoundOperation.operationType Corvane.SoundOperationType
-- saved: Corvane.SoundOperation.path string
-- saved: Corvane.SoundOperation.fadeInTime number
-- saved: Corvane.SoundOperation.fadeOutTime number
-- saved: Corvane.SoundOperation.id integer
-- saved: Corvane.SoundOperation.language string
-- saved: Corvane.SoundOperation.effectKey string
-- saved: Corvane.SoundOperation.type integer
-- saved: Corvane.SoundOperation.paintId integer
-- saved: Corvane.SoundOperation.cardId integer
-- saved: Corvane.SoundOperation.cardIds (integer)[]
-- saved: Corvane.SoundOperation.types (integer)[]
-- saved: Corvane.SoundOperation.characterId integer

---@param soundOperationType Corvane.SoundOperationType
---@param function_ function?
function Corvane.SoundOperation.RegisterFunction(soundOperationType, function_) end

function Corvane.SoundOperation:PlaySe() end

function Corvane.SoundOperation:PushBgm() end

function Corvane.SoundOperation:PushBgmWithTime() end

function Corvane.SoundOperation:PopBgm() end

function Corvane.SoundOperation:PopBgmWithTime() end

function Corvane.SoundOperation:PauseBgm() end

function Corvane.SoundOperation:PauseBgmWithTime() end

function Corvane.SoundOperation:UnPauseBgm() end

function Corvane.SoundOperation:UnPauseBgmWithTime() end

function Corvane.SoundOperation:PlayBattleVoice() end

function Corvane.SoundOperation:PlayVoiceTypeByPaint() end

function Corvane.SoundOperation:PlayVoiceTypeByCard() end

function Corvane.SoundOperation:PlayVoiceTypeByCards() end

function Corvane.SoundOperation:PlayVoiceTypes() end

function Corvane.SoundOperation:PlayVoiceType() end

function Corvane.SoundOperation:PlayVoice() end

function Corvane.SoundOperation:StopVoice() end

---@enum Corvane.SoundOperationType
Corvane.SoundOperationType = {
    PlaySe = 0,
    PushBgm = 1,
    PushBgmWithTime = 2,
    PopBgm = 3,
    PopBgmWithTime = 4,
    PauseBgm = 5,
    PauseBgmWithTime = 6,
    UnPauseBgm = 7,
    UnPauseBgmWithTime = 8,
    PlayBattleVoice = 9,
    PlayVoiceTypeByPaint = 10,
    PlayVoiceTypeByCard = 11,
    PlayVoiceTypeByCards = 12,
    PlayVoiceTypes = 13,
    PlayVoiceType = 14,
    PlayVoice = 15,
    StopVoice = 16,
}

---@class Corvane.Storlit.CommonControlPanel : Engine.Behaviour
---@field ON_SKIP_BUTTON_CLICK function?
---@field ON_AUTO_BUTTON_CLICK function?
---@field ON_SETTING_BUTTON_CLICK function?
---@field ON_HIDE_BUTTON_CLICK function?
---@field ON_LOG_BUTTON_CLICK function?
---@field ON_EXPAND_BUTTON_CLICK function?
---@field skipButton Engine.Button?
---@field autoButton Engine.Button?
---@field autoOff Engine.SceneObject?
---@field autoOn Engine.SceneObject?
---@field hideButton Engine.Button?
---@field logButton Engine.Button?
---@field expandButton Engine.Button?
Corvane.Storlit.CommonControlPanel = {}

---@class Corvane.Storlit.CommonSkipPanel : Engine.Behaviour
---@field ON_CANCEL_BUTTON_CLICK function?
---@field ON_CONFIRM_BUTTON_CLICK function?
---@field cancelButton Engine.Button?
---@field confirmButton Engine.Button?
Corvane.Storlit.CommonSkipPanel = {}

---@class Corvane.Storlit.CommonStorlitLuaUI : Engine.Story.CustomUI
---@field AWAKE_FUNCTIONS table<string, function?>
---@field VISIBLE_FUNCTIONS table<string, function?>
---@field NO_VISIBLE_FUNCTIONS table<string, function?>
---@field typeName string
Corvane.Storlit.CommonStorlitLuaUI = {}

---@class Corvane.Storlit.CustomBacklogMessage : Engine.Story.BacklogMessageView
Corvane.Storlit.CustomBacklogMessage = {}

---@class Corvane.Storlit.CustomLoadingPanel : Engine.Story.CustomUI
---@field background Engine.SceneObject?
Corvane.Storlit.CustomLoadingPanel = {}

---@class Corvane.Storlit.CustomSpineController : Corvane.Storlit.SpineController
---@field defaultAnimationName string
Corvane.Storlit.CustomSpineController = {}

---@class Corvane.Storlit.InputPlayerNameUI : Engine.Behaviour
---@field PARENT Engine.Transform?
---@field ON_CONFIRM_BUTTON_CLICK function?
---@field confirmButton QN.JButton?
Corvane.Storlit.InputPlayerNameUI = {}

---@class Corvane.Storlit.InputRestaurantNameUI : Engine.Behaviour
---@field PARENT Engine.Transform?
---@field ON_CONFIRM_BUTTON_CLICK function?
---@field confirmButton QN.JButton?
Corvane.Storlit.InputRestaurantNameUI = {}

---@class Corvane.Storlit.Live2DCharacter : Engine.Story.CharacterActor
---@field Controller Corvane.Storlit.Live2DController? read-only
---@field Renderer Engine.Story.ActorRenderer? read-only
Corvane.Storlit.Live2DCharacter = {}

---@param active boolean
function Corvane.Storlit.Live2DCharacter:AllowLipSync(active) end

---@class Corvane.Storlit.Live2DController : Engine.Behaviour
---@field Model Engine.PuppetModel? read-only
---@field RenderController Engine.PuppetRenderController? read-only
Corvane.Storlit.Live2DController = {}
-- saved: Corvane.Storlit.Live2DController.controlLook boolean
-- saved: Corvane.Storlit.Live2DController.controlMouth boolean
-- saved: Corvane.Storlit.Live2DController.mouthAnimationSpeed number
-- saved: Corvane.Storlit.Live2DController.mouthAnimationLimit number

---@param camera Engine.Camera?
function Corvane.Storlit.Live2DController:SetRenderCamera(camera) end

---@param appearance string
function Corvane.Storlit.Live2DController:SetAppearance(appearance) end

---@param direction integer
function Corvane.Storlit.Live2DController:SetLookDirection(direction) end

---@param value boolean
function Corvane.Storlit.Live2DController:SetIsSpeaking(value) end

---@class Corvane.Storlit.LockResolutionUI : Engine.Story.CustomUI
---@field container Engine.RectLayout?
---@field center Engine.RectLayout?
---@field parent Engine.RectLayout?
---@field barTemplate Engine.RectLayout?
---@field cacheResolution Engine.Vector2
---@field initialized boolean
Corvane.Storlit.LockResolutionUI = {}

---@class Corvane.Storlit.SelectGenderUI : Engine.Behaviour
---@field PARENT Engine.Transform?
---@field ON_CONFIRM_BUTTON_CLICK function?
---@field confirmButton QN.JButton?
Corvane.Storlit.SelectGenderUI = {}

---@class Corvane.Storlit.SpineBackground : Engine.Story.BackgroundActor
---@field Controller Corvane.Storlit.SpineController? read-only
---@field TransitionalRenderer Engine.Story.ActorRenderer? read-only
Corvane.Storlit.SpineBackground = {}

---@class Corvane.Storlit.SpineCharacter : Engine.Story.CharacterActor
---@field Controller Corvane.Storlit.SpineController? read-only
---@field TransitionalRenderer Engine.Story.ActorRenderer? read-only
Corvane.Storlit.SpineCharacter = {}

---@param active boolean
function Corvane.Storlit.SpineCharacter:AllowLipSync(active) end

---@class Corvane.Storlit.SpineController : Engine.Behaviour
---@field onAppearanceChanged Engine.Event
---@field onIsSpeakingChanged Engine.Event
---@field SkeletonRenderer Engine.SkeletonRenderer? read-only
---@field MeshRenderer Engine.MeshRenderer? read-only
---@field MeshFilter Engine.MeshFilter? read-only
---@field RenderCanvas Engine.Story.RenderCanvas? read-only
Corvane.Storlit.SpineController = {}

---@param appearance string
---@param duration number?
function Corvane.Storlit.SpineController:ChangeAppearance(appearance, duration) end

---@param speaking boolean
function Corvane.Storlit.SpineController:ChangeIsSpeaking(speaking) end

---@param animationName string
function Corvane.Storlit.SpineController:SetAnimation(animationName) end

---@class Corvane.Storlit.StartMailUI : Engine.Behaviour
---@field PARENT Engine.Transform?
---@field ON_CONFIRM_BUTTON_CLICK function?
---@field confirmButton QN.JButton?
Corvane.Storlit.StartMailUI = {}

---@class Corvane.Storlit.StorlitUtil
---@field OVERLAY boolean
---@field PLAYING boolean
---@field AUTOPLAY boolean
---@field RESULTS table<string, string>?
Corvane.Storlit.StorlitUtil = {}

---@param callback function?
function Corvane.Storlit.StorlitUtil.Init(callback) end

---@param callback function?
---@return Engine.Task
function Corvane.Storlit.StorlitUtil.InitAsync(callback) end

---@param scriptName string
---@param labelName string?
---@param overlay boolean
---@param data table?
---@param callback function?
function Corvane.Storlit.StorlitUtil.Play(scriptName, labelName, overlay, data, callback) end

---@param text string
function Corvane.Storlit.StorlitUtil.ExecuteCommand(text) end

---@class Corvane.Storlit.SwitchToGameMainMode : Engine.Story.Command
Corvane.Storlit.SwitchToGameMainMode = {}

---@return Corvane.Storlit.SwitchToGameMainMode?
function Corvane.Storlit.SwitchToGameMainMode.Create() end

---@return Engine.Task
function Corvane.Storlit.SwitchToGameMainMode:ExecuteAsync() end

---@class Corvane.Storlit.SwitchToNovelMode : Engine.Story.Command
Corvane.Storlit.SwitchToNovelMode = {}

---@class Corvane.TcpSocketDelegate : Corvane.TextClient
Corvane.TcpSocketDelegate = {}

---@param _onopen function?
---@param _onclose function?
---@param _onmesage function?
---@param _onerror function?
---@return Corvane.TcpSocketDelegate?
function Corvane.TcpSocketDelegate.InstanceDelegate(_onopen, _onclose, _onmesage, _onerror) end

---@param _ip string
---@param port integer
function Corvane.TcpSocketDelegate:BeginConnect(_ip, port) end

---@param _ip string
---@param port integer
function Corvane.TcpSocketDelegate:BeginConnectDomain(_ip, port) end

---@param _ip string
---@param port integer
function Corvane.TcpSocketDelegate:BeginConnectIPAddress(_ip, port) end

---@param data string
function Corvane.TcpSocketDelegate:SendMsg(data) end

function Corvane.TcpSocketDelegate:StopTcp() end

---@class Corvane.ThreadManager : Manager
Corvane.ThreadManager = {}

---@param ev ThreadEvent
---@param func function?
function Corvane.ThreadManager:AddEvent(ev, func) end

---@class Corvane.TimerManager : Manager
---@field Interval number
Corvane.TimerManager = {}

---@param value number
function Corvane.TimerManager:StartTimer(value) end

function Corvane.TimerManager:StopTimer() end

---@param info Corvane.TimerInfo?
function Corvane.TimerManager:AddTimerEvent(info) end

---@param info Corvane.TimerInfo?
function Corvane.TimerManager:RemoveTimerEvent(info) end

---@param info Corvane.TimerInfo?
function Corvane.TimerManager:StopTimerEvent(info) end

---@param info Corvane.TimerInfo?
function Corvane.TimerManager:ResumeTimerEvent(info) end

---@class Corvane.Util
---@field patten (string)[]
---@field DataPath string read-only
---@field DataPath2 string read-only
---@field NetAvailable boolean read-only
---@field IsWifi boolean read-only
Corvane.Util = {}

---@param luafunc function?
---@return function?
function Corvane.Util.ToAction(luafunc) end

---@param luafunc function?
---@return function?
function Corvane.Util.ToFloatAction(luafunc) end

---@param luafunc function?
---@return function?
function Corvane.Util.ToBoolAction(luafunc) end

---@param luafunc function?
---@return function?
function Corvane.Util.ToLogCallback(luafunc) end

---@param luafunc function?
---@return function?
function Corvane.Util.GestorDragStartCallback(luafunc) end

---@param luafunc function?
---@return function?
function Corvane.Util.GestorDragCallback(luafunc) end

---@param luafunc function?
---@return function?
function Corvane.Util.GestorDragEndCallback(luafunc) end

---@param luafunc function?
---@return function?
function Corvane.Util.GestorTouchDownCallback(luafunc) end

---@param luafunc function?
---@return function?
function Corvane.Util.GestorTouchStartCallback(luafunc) end

---@param luafunc function?
---@return function?
function Corvane.Util.GestorTouchUpCallback(luafunc) end

---@param luafunc function?
---@return function?
function Corvane.Util.GestorSimpleTouchCallback(luafunc) end

---@param luafunc function?
---@return function?
function Corvane.Util.GestorPinchInCallback(luafunc) end

---@param luafunc function?
---@return function?
function Corvane.Util.GestorPinchOutCallback(luafunc) end

---@param luafunc function?
---@return function?
function Corvane.Util.ToTweenCallback(luafunc) end

---@param luafunc function?
---@return function?
function Corvane.Util.ToSpineEntryDelegate(luafunc) end

---@param luafunc function?
---@return function?
function Corvane.Util.ToSpineEventDelegate(luafunc) end

---@param luafunc function?
---@return function?
function Corvane.Util.ToSliderEvent(luafunc) end

---@param luafunc function?
---@return function?
function Corvane.Util.ToOnPageStarted(luafunc) end

---@param luafunc function?
---@return function?
function Corvane.Util.ToShouldCloseDelegate(luafunc) end

---@param luafunc function?
---@return function??
function Corvane.Util.ToSliderChangeCallBack(luafunc) end

---@param luafunc function?
---@return function?
function Corvane.Util.ToInputFieldValidateFunc(luafunc) end

---@param slider Engine.Slider
---@param func function?
function Corvane.Util.RegisterSliderChangeFunc(slider, func) end

---@param input Engine.InputField
---@param func function?
function Corvane.Util.RegisterInputFieldOnValidateInputFunc(input, func) end

---@param addedChar string
---@return boolean
function Corvane.Util.FilterEmoji(addedChar) end

---@param input Engine.InputField
function Corvane.Util.RegisterInputFieldFilterEmoji(input) end

function Corvane.Util.DisposeFunctions() end

---@return Engine.SceneObject?
function Corvane.Util.NewGameObject() end

---@param type table
---@return Engine.Object?
function Corvane.Util.NewObjectByType(type) end

---@param go Engine.Object?
---@param subnode string
---@return Engine.SceneObject?
function Corvane.Util.Child(go, subnode) end

---@param go Engine.Object?
---@param subnode string
---@return Engine.SceneObject?
function Corvane.Util.Peer(go, subnode) end

---@param trans Engine.Transform?
---@param goName string
---@return Engine.Transform?
function Corvane.Util.FindChild(trans, goName) end

---@param transform Engine.Transform?
function Corvane.Util.ClearChild(transform) end

---@param transform Engine.Transform
---@param layer integer
function Corvane.Util.ModifyLayer(transform, layer) end

---@param behaviour Engine.Behaviour
---@param enabled boolean
function Corvane.Util.SetBehaviorEnable(behaviour, enabled) end

---@param behaviour Engine.Behaviour
---@param enabled boolean
function Corvane.Util.SetMonoState(behaviour, enabled) end

---@param start Engine.Vector3
---@param end_ Engine.Vector3
---@param height number
---@param t number
---@return Engine.Vector3
---@overload fun(start: Engine.Vector2, end_: Engine.Vector2, height: number, t: number): Engine.Vector2
function Corvane.Util.Parabola(start, end_, height, t) end

---@return Engine.Camera?
function Corvane.Util.GetMainCamera() end

---@param animator Engine.Animator
function Corvane.Util.FixAnimationFrame(animator) end

---@param transform Engine.Transform
---@param start Engine.Vector3
---@param end_ Engine.Vector3
---@param height number
---@param t number
function Corvane.Util.DoPartial(transform, start, end_, height, t) end

---@param from number
---@param to number
---@param time number
---@param luafunc function?
---@param onend function?
---@return Engine.Tween?
function Corvane.Util.TwirlaTo(from, to, time, luafunc, onend) end

---@param path string
---@return any
function Corvane.Util.CreatePrefabWithEditorEnv(path) end

---@param bundle string
---@param name string
---@return any
---@overload fun(sprite: Engine.Sprite?): Engine.Sprite?
function Corvane.Util.LoadSprite(bundle, name) end

function Corvane.Util.ClearMemory() end

---@param callback function?
function Corvane.Util.StartClearMemoryCoroutine(callback) end

function Corvane.Util.CleanLuaRef() end

---@param luafunc function?
function Corvane.Util.SetLowMemoryLuaDelegate(luafunc) end

---@return string
function Corvane.Util.AppContentPath() end

---@return string
function Corvane.Util.GetRelativePath() end

---@return string
function Corvane.Util.GetRunningPlatform() end

---@return boolean
function Corvane.Util.CheckEnvironment() end

---@return integer
function Corvane.Util.CheckRuntimeFile() end

---@param text string
function Corvane.Util.Log(text) end

---@param text string
function Corvane.Util.LogWarning(text) end

---@param text string
function Corvane.Util.LogError(text) end

---@param module string
---@param func string
---@param ... any
---@return (any)[]?
function Corvane.Util.CallMethod(module, func, ...) end

---@param func string
---@param ... any
---@return (any)[]?
function Corvane.Util.CallFunction(func, ...) end

---@param assetPath string
---@return Engine.Object?
function Corvane.Util.LoadMainAssetAtPath(assetPath) end

---@param assetPath string
function Corvane.Util.UnLoadMainAssetAtPath(assetPath) end

---@param luafunc function?
function Corvane.Util.InitLuaLoadResFunction(luafunc) end

---@param value any
---@return integer
function Corvane.Util.Int(value) end

---@param value any
---@return integer
function Corvane.Util.Long(value) end

---@param value any
---@return number
function Corvane.Util.Float(value) end

---@param min integer
---@param max integer
---@return integer
---@overload fun(min: number, max: number): number
function Corvane.Util.Random(min, max) end

---@param uid string
---@return string
function Corvane.Util.Uid(uid) end

---@return integer
function Corvane.Util.GetTime() end

---@return string
function Corvane.Util.GetCurrentTimestamp() end

---@param source string
---@return string
function Corvane.Util.md5(source) end

---@param file string
---@return string
function Corvane.Util.md5file(file) end

---@param filename string
---@param filedata string
function Corvane.Util.SaveFile(filename, filedata) end

---@param filename string
---@return string
function Corvane.Util.LoadFile(filename) end

---@param filename string
---@return string
function Corvane.Util.DeleteFile(filename) end

---@param path string
---@return string
function Corvane.Util.GetFileText(path) end

---@param path string
---@return string
function Corvane.Util.LoadDebugFile(path) end

---@return string
function Corvane.Util.DebugLuaPath() end

---@param path string
---@param name string
---@param info string
function Corvane.Util.CreateOrOPenFileStr(path, name, info) end

---@param table table?
---@return string
function Corvane.Util.luatableToJSON(table) end

---@param table table?
---@return table<string, string>
function Corvane.Util.TableToDic(table) end

---@param bytes Engine.Bytes|string
---@return string
function Corvane.Util.DoDecompress(bytes) end

---@param bytes Engine.Bytes|string
---@return string
function Corvane.Util.Decompress(bytes) end

---@param url string
---@param luafunc function?
function Corvane.Util.RequestImageFromUrl(url, luafunc) end

---@param url string
---@param posts string
---@param headers table?
---@param luafunc function?
---@param body Engine.Bytes|string?
function Corvane.Util.CreateHttpDelegate(url, posts, headers, luafunc, body) end

---@return string
function Corvane.Util.GetBGURL() end

---@return string
function Corvane.Util.GetChannel() end

---@class Corvane.WebSocketDelegate : Corvane.TextClient
Corvane.WebSocketDelegate = {}

---@param _onopen function?
---@param _onclose function?
---@param _onmesage function?
---@param _onerror function?
---@return Corvane.WebSocketDelegate?
function Corvane.WebSocketDelegate.InstanceDelegate(_onopen, _onclose, _onmesage, _onerror) end

---@param _ip string
---@param port integer
function Corvane.WebSocketDelegate:BeginConnect(_ip, port) end

---@param data string
function Corvane.WebSocketDelegate:SendMsg(data) end

function Corvane.WebSocketDelegate:StopTcp() end

---@class DelayDisplay : Engine.Behaviour
DelayDisplay = {}
-- saved: DelayDisplay.delayTime number
-- saved: DelayDisplay.tarGo Engine.SceneObject?
-- saved: DelayDisplay.duration number

---@class DontDestroyObj : Engine.Behaviour
DontDestroyObj = {}

---@class Engine.AnimationClip : Engine.Asset
---@field curves (Engine.AnimationCurve)[]
---@field events (Engine.AnimationEvent)[]
---@field loop boolean
---@field length number read-only
Engine.AnimationClip = {}

---@return Engine.AnimationClip?
function Engine.AnimationClip.New() end

---@class Engine.AnimationCurve
---@field path string
---@field component string
---@field property string
---@field axis integer
---@field keys (Engine.Keyframe)[]
Engine.AnimationCurve = {}

---@class Engine.AnimationEvent
---@field time number
---@field functionName string
---@field stringParameter string
Engine.AnimationEvent = {}

---@class Engine.AnimationState : Engine.Object
---@field Data Engine.AnimationStateData? read-only
---@field timeScale number
---@field Start Engine.Event
---@field Interrupt Engine.Event
---@field End Engine.Event
---@field Complete Engine.Event
---@field Dispose Engine.Event
---@field Event Engine.Event
---@field isEmptyState boolean
---@field cacheAnimName string?
---@field cacheLoop boolean
Engine.AnimationState = {}

---@param trackIndex integer
---@param animationName string
---@param loop boolean
---@return Engine.TrackEntry?
function Engine.AnimationState:SetAnimation(trackIndex, animationName, loop) end

---@param trackIndex integer
---@param animationName string
---@param loop boolean
---@param delay number
---@return Engine.TrackEntry?
function Engine.AnimationState:AddAnimation(trackIndex, animationName, loop, delay) end

---@param trackIndex integer
---@param mixDuration number
---@return Engine.TrackEntry?
function Engine.AnimationState:SetEmptyAnimation(trackIndex, mixDuration) end

---@param trackIndex integer
---@param mixDuration number
---@param delay number
---@return Engine.TrackEntry?
function Engine.AnimationState:AddEmptyAnimation(trackIndex, mixDuration, delay) end

---@param trackIndex integer
function Engine.AnimationState:ClearTrack(trackIndex) end

function Engine.AnimationState:ClearTracks() end

---@param trackIndex integer
---@return Engine.TrackEntry?
function Engine.AnimationState:GetCurrent(trackIndex) end

---@param delta number
function Engine.AnimationState:Update(delta) end

---@param animationName string
---@return boolean
function Engine.AnimationState:IsAnimExist(animationName) end

---@param animationName string
---@return number
function Engine.AnimationState:GetAnimatoDurationWithAnimName(animationName) end

---@class Engine.AnimationStateData : Engine.Object
---@field defaultMix number
---@field skeletonData Engine.SkeletonData? read-only
Engine.AnimationStateData = {}

---@param from string
---@param to string
---@param duration number
function Engine.AnimationStateData:SetMix(from, to, duration) end

---@param animationName string
---@return number
function Engine.AnimationStateData:GetAnimatoDurationWithAnimName(animationName) end

---@class Engine.Animator : Engine.Behaviour
---@field controller Engine.AnimatorController?
---@field speed number
---@field keepAnimatorStateOnDisable boolean
---@field currentState string read-only
---@field stateTime number read-only
Engine.Animator = {}

---@param name string
function Engine.Animator:SetTrigger(name) end

---@param name string
function Engine.Animator:ResetTrigger(name) end

---@param stateName string
function Engine.Animator:Play(stateName) end

---@param deltaTime number
function Engine.Animator:Evaluate(deltaTime) end

---@class Engine.AnimatorController : Engine.Asset
---@field states (Engine.AnimatorState)[]
---@field transitions (Engine.AnimatorTransition)[]
Engine.AnimatorController = {}

---@return Engine.AnimatorController?
function Engine.AnimatorController.New() end

---@class Engine.AnimatorState
---@field name string
---@field clip Engine.AnimationClip?
---@field speed number
Engine.AnimatorState = {}

---@class Engine.AnimatorTransition
---@field from string
---@field to string
---@field trigger string
Engine.AnimatorTransition = {}

---@class Engine.Application
---@field targetFrameRate integer
---@field logMessageReceived Engine.Event? read-only
---@field lowMemory Engine.Event? read-only
---@field version string read-only
---@field persistentDataPath string read-only
Engine.Application = {}

---@param status integer?
function Engine.Application.Quit(status) end

---@class Engine.AspectRatioFitter : Engine.Behaviour
---@field aspectMode Engine.AspectRatioFitter.AspectMode
---@field aspectRatio number
Engine.AspectRatioFitter = {}

---@enum Engine.AspectRatioFitter.AspectMode
Engine.AspectRatioFitter.AspectMode = {
    None = 0,
    WidthControlsHeight = 1,
    HeightControlsWidth = 2,
    FitInParent = 3,
    EnvelopeParent = 4,
}

---@class Engine.Asset : Engine.Object
---@field name string
Engine.Asset = {}

---@class Engine.AudioClip : Engine.Asset
---@field length number read-only
Engine.AudioClip = {}

---@class Engine.AudioListener
---@field volume number
Engine.AudioListener = {}

---@class Engine.AudioSource : Engine.Behaviour
---@field clip Engine.AudioClip?
---@field loop boolean
---@field playOnAwake boolean
---@field mute boolean
---@field volume number
---@field isPlaying boolean read-only
Engine.AudioSource = {}

function Engine.AudioSource:Play() end

function Engine.AudioSource:Stop() end

function Engine.AudioSource:Pause() end

function Engine.AudioSource:UnPause() end

---@param seconds number
function Engine.AudioSource:FadeIn(seconds) end

---@param seconds number
function Engine.AudioSource:FadeOut(seconds) end

---@param clip Engine.AudioClip?
---@param volumeScale number?
function Engine.AudioSource:PlayOneShot(clip, volumeScale) end

---@param clip Engine.AudioClip?
---@param position Engine.Vector3
---@param volume number?
function Engine.AudioSource.PlayClipAtPoint(clip, position, volume) end

---@class Engine.Behaviour : Engine.Component
---@field enabled boolean
---@field isActiveAndEnabled boolean read-only
Engine.Behaviour = {}

---@class Engine.BoxCollider : Engine.Collider
---@field size Engine.Vector3
Engine.BoxCollider = {}

---@class Engine.Bundle : Engine.Object
---@field name string read-only
---@field isOpen boolean read-only
Engine.Bundle = {}

---@param bytes Engine.Bytes|string
---@param name string?
---@return Engine.Bundle?
function Engine.Bundle.FromBytes(bytes, name) end

---@param path string
---@return Engine.Bundle?
function Engine.Bundle.FromFile(path) end

---@param path string
---@param priority integer?
---@return Engine.BundleRequest?
function Engine.Bundle.FromFileAsync(path, priority) end

---@param name string
---@return Engine.Bundle?
function Engine.Bundle.Find(name) end

function Engine.Bundle.UnloadUnusedAssets() end

---@param asset Engine.Object
function Engine.Bundle.ReleaseAsset(asset) end

---@return (string)[]
function Engine.Bundle:GetAllAssetNames() end

---@param name string
---@return boolean
function Engine.Bundle:Contains(name) end

---@param name string
---@param type any
---@return Engine.Object?
function Engine.Bundle:LoadAsset(name, type) end

---@param type any
---@return (Engine.Object?)[]
function Engine.Bundle:LoadAllAssets(type) end

---@param unloadAllLoadedObjects boolean
function Engine.Bundle:Unload(unloadAllLoadedObjects) end

---@class Engine.BundleManifest : Engine.Asset
Engine.BundleManifest = {}
-- saved: Engine.BundleManifest.dependencies table<string, (string)[]>

---@return (string)[]
function Engine.BundleManifest:GetAllBundles() end

---@param bundle string
---@return (string)[]
function Engine.BundleManifest:GetDirectDependencies(bundle) end

---@param bundle string
---@return (string)[]
function Engine.BundleManifest:GetAllDependencies(bundle) end

---@class Engine.BundleRequest : Engine.Object
---@field highestPriority integer 2147483647
---@field isDone boolean read-only
---@field bundle Engine.Bundle? read-only
---@field priority integer
Engine.BundleRequest = {}

function Engine.BundleRequest:Wait() end

---@class Engine.Button : Engine.Selectable
---@field onClick Engine.Event
Engine.Button = {}

---@class Engine.Camera : Engine.Behaviour
---@field clearFlags Engine.ClearFlags
---@field backgroundColor Engine.Color
---@field orthographic boolean
---@field orthographicSize number
---@field fieldOfView number
---@field nearClipPlane number
---@field farClipPlane number
---@field rect Engine.Rect
---@field cullingMask integer
---@field depth number
---@field kind Engine.CameraKind
---@field stack (Engine.Camera?)[]
---@field targetTexture Engine.RenderTexture?
---@field pixelRect Engine.Rect read-only
---@field pixelWidth integer read-only
---@field pixelHeight integer read-only
---@field aspect number read-only
---@field main Engine.Camera? read-only
---@field allCameras (Engine.Camera?)[] read-only
Engine.Camera = {}

---@param position Engine.Vector2
---@return Engine.Ray
function Engine.Camera:ScreenPointToRay(position) end

---@param position Engine.Vector3
---@return Engine.Vector3
function Engine.Camera:ScreenToWorldPoint(position) end

---@param position Engine.Vector3
---@return Engine.Vector3
function Engine.Camera:WorldToScreenPoint(position) end

---@param position Engine.Vector3
---@return Engine.Vector3
function Engine.Camera:ViewportToWorldPoint(position) end

---@param position Engine.Vector3
---@return Engine.Vector3
function Engine.Camera:WorldToViewportPoint(position) end

function Engine.Camera:Render() end

---@enum Engine.CameraKind
Engine.CameraKind = {
    Base = 0,
    Overlay = 1,
}

---@class Engine.Canvas : Engine.Behaviour
---@field sortingOrder integer
---@field takesInput boolean
---@field scaleFactor number read-only
Engine.Canvas = {}

---@class Engine.CanvasGroup : Engine.Behaviour
---@field alpha number
---@field interactable boolean
---@field blocksRaycasts boolean
---@field ignoreParentGroups boolean
Engine.CanvasGroup = {}

---@class Engine.CanvasScaler : Engine.Behaviour
---@field uiScaleMode Engine.CanvasScaler.ScaleMode
---@field scaleFactor number
---@field referenceResolution Engine.Vector2
---@field matchWidthOrHeight number
Engine.CanvasScaler = {}

---@enum Engine.CanvasScaler.ScaleMode
Engine.CanvasScaler.ScaleMode = {
    ConstantPixelSize = 0,
    ScaleWithScreenSize = 1,
}

---@enum Engine.ClearFlags
Engine.ClearFlags = {
    Color = 0,
    Depth = 1,
    Nothing = 2,
}

---@class Engine.Collider : Engine.Behaviour
---@field isTrigger boolean
---@field center Engine.Vector3
Engine.Collider = {}

---@param ray Engine.Ray
---@return number?
function Engine.Collider:Raycast(ray) end

---@class Engine.ColorBlock
---@field normal Engine.Color
---@field highlighted Engine.Color
---@field pressed Engine.Color
---@field selected Engine.Color
---@field disabled Engine.Color
---@field colorMultiplier number
Engine.ColorBlock = {}

---@class Engine.CommandBuffer : Engine.Object
---@field name string
---@field commandCount integer read-only
Engine.CommandBuffer = {}

---@param name string?
---@return Engine.CommandBuffer?
function Engine.CommandBuffer.New(name) end

function Engine.CommandBuffer:Clear() end

---@param depth boolean
---@param color boolean
---@param background Engine.Color
function Engine.CommandBuffer:ClearRenderTarget(depth, color, background) end

---@param texture Engine.RenderTexture?
function Engine.CommandBuffer:SetRenderTarget(texture) end

---@param source Engine.Texture?
---@param target Engine.RenderTexture?
---@param material Engine.Material?
---@param pass integer?
function Engine.CommandBuffer:Blit(source, target, material, pass) end

---@param renderer Engine.Renderer?
---@param material Engine.Material?
---@param subMesh integer?
---@param pass integer?
function Engine.CommandBuffer:DrawRenderer(renderer, material, subMesh, pass) end

---@class Engine.Component : Engine.Object
---@field sceneObject Engine.SceneObject read-only
---@field transform Engine.Transform read-only
---@field name string read-only
Engine.Component = {}

---@param type table
---@return Engine.Component?
function Engine.Component:GetComponent(type) end

---@param type table
---@return (Engine.Component?)[]
function Engine.Component:GetComponents(type) end

---@param type table
---@param includeInactive boolean?
---@return (Engine.Component?)[]
function Engine.Component:GetComponentsInChildren(type, includeInactive) end

---@param type table
---@param includeInactive boolean?
---@return Engine.Component?
function Engine.Component:GetComponentInChildren(type, includeInactive) end

---@param type table
---@return Engine.Component?
function Engine.Component:GetComponentInParent(type) end

---@class Engine.ContentSizeFitter : Engine.Behaviour
---@field horizontalFit Engine.ContentSizeFitter.Fit
---@field verticalFit Engine.ContentSizeFitter.Fit
Engine.ContentSizeFitter = {}

---@enum Engine.ContentSizeFitter.Fit
Engine.ContentSizeFitter.Fit = {
    Unconstrained = 0,
    MinSize = 1,
    PreferredSize = 2,
}

---@class Engine.Dropdown : Engine.Selectable
---@field options (string)[]
---@field captionText Engine.Text?
---@field template Engine.RectLayout?
---@field value integer
---@field onValueChanged Engine.Event
Engine.Dropdown = {}

function Engine.Dropdown:RefreshShownValue() end

function Engine.Dropdown:Show() end

function Engine.Dropdown:Hide() end

---@enum Engine.Ease
Engine.Ease = {
    Linear = 0,
    InSine = 1,
    OutSine = 2,
    InOutSine = 3,
    InQuad = 4,
    OutQuad = 5,
    InOutQuad = 6,
    InCubic = 7,
    OutCubic = 8,
    InOutCubic = 9,
    InBack = 10,
    OutBack = 11,
    InOutBack = 12,
}

---@class Engine.Event : Engine.Object
Engine.Event = {}

---@param listener function?
function Engine.Event:AddListener(listener) end

---@param listener function?
function Engine.Event:RemoveListener(listener) end

function Engine.Event:RemoveAllListeners() end

---@class Engine.EventSystem
---@field selected Engine.SceneObject?
Engine.EventSystem = {}

---@param point Engine.Vector2
---@return Engine.SceneObject?
function Engine.EventSystem.Pick(point) end

---@param pointerId integer?
---@return boolean
function Engine.EventSystem.IsPointerOverUi(pointerId) end

---@enum Engine.FilterMode
Engine.FilterMode = {
    Point = 0,
    Bilinear = 1,
    Trilinear = 2,
}

---@class Engine.Font : Engine.Asset
Engine.Font = {}

---@return Engine.Font?
function Engine.Font.Default() end

---@param path string
---@return Engine.Font?
function Engine.Font.FromFile(path) end

---@class Engine.Gesture
---@field fingerCount integer
---@field position Engine.Vector2
---@field startPosition Engine.Vector2
---@field deltaPosition Engine.Vector2
---@field pinchDelta number
---@field duration number
Engine.Gesture = {}

---@class Engine.Gestures
---@field dragDistance number 10
---@field tapSeconds number 0.30000001192092896
---@field onTouchStart Engine.Event? read-only
---@field onTouchDown Engine.Event? read-only
---@field onTouchUp Engine.Event? read-only
---@field onSimpleTap Engine.Event? read-only
---@field onDragStart Engine.Event? read-only
---@field onDrag Engine.Event? read-only
---@field onDragEnd Engine.Event? read-only
---@field onPinchIn Engine.Event? read-only
---@field onPinchOut Engine.Event? read-only
Engine.Gestures = {}

---@class Engine.Graphic : Engine.Behaviour
---@field color Engine.Color
---@field raycastTarget boolean
---@field material Engine.Object?
---@field meshRevision integer read-only
Engine.Graphic = {}

---@return (Engine.Vector3)[]
function Engine.Graphic:GetVertexPositions() end

function Engine.Graphic:SetMeshDirty() end

---@param point Engine.Vector2
---@return boolean
function Engine.Graphic:Raycast(point) end

---@class Engine.Graphics
---@field drawCalls number read-only
Engine.Graphics = {}

---@param source Engine.Texture
---@param target Engine.RenderTexture?
---@param material Engine.Material?
---@param pass integer?
function Engine.Graphics.Blit(source, target, material, pass) end

---@param buffer Engine.CommandBuffer
function Engine.Graphics.ExecuteCommandBuffer(buffer) end

---@class Engine.GraphicsSettings
---@field renderPipelineAsset Engine.PipelineAsset?
Engine.GraphicsSettings = {}

---@class Engine.GridLayoutGroup : Engine.LayoutGroup
---@field cellSize Engine.Vector2
---@field spacing Engine.Vector2
---@field startCorner Engine.GridLayoutGroup.Corner
---@field startAxis Engine.GridLayoutGroup.Axis
---@field constraint Engine.GridLayoutGroup.Constraint
---@field constraintCount integer
Engine.GridLayoutGroup = {}

---@enum Engine.GridLayoutGroup.Axis
Engine.GridLayoutGroup.Axis = {
    Horizontal = 0,
    Vertical = 1,
}

---@enum Engine.GridLayoutGroup.Constraint
Engine.GridLayoutGroup.Constraint = {
    Flexible = 0,
    FixedColumnCount = 1,
    FixedRowCount = 2,
}

---@enum Engine.GridLayoutGroup.Corner
Engine.GridLayoutGroup.Corner = {
    UpperLeft = 0,
    UpperRight = 1,
    LowerLeft = 2,
    LowerRight = 3,
}

---@class Engine.HorizontalLayoutGroup : Engine.LinearLayoutGroup
Engine.HorizontalLayoutGroup = {}

---@class Engine.Image : Engine.Graphic
---@field sprite Engine.Object?
---@field type Engine.Image.Type
---@field fillMethod Engine.Image.FillMethod
---@field fillOrigin integer
---@field fillAmount number
---@field fillClockwise boolean
---@field fillCenter boolean
---@field preserveAspect boolean
---@field alphaHitTestMinimumThreshold number
Engine.Image = {}

function Engine.Image:SetNativeSize() end

---@enum Engine.Image.FillMethod
Engine.Image.FillMethod = {
    Horizontal = 0,
    Vertical = 1,
    Radial90 = 2,
    Radial180 = 3,
    Radial360 = 4,
}

---@enum Engine.Image.Type
Engine.Image.Type = {
    Simple = 0,
    Sliced = 1,
    Filled = 2,
}

---@class Engine.Immediate
Engine.Immediate = {}

---@param rect Engine.Rect
---@param text string
function Engine.Immediate.Label(rect, text) end

---@param rect Engine.Rect
---@param text string
---@return boolean
function Engine.Immediate.Button(rect, text) end

---@class Engine.Input
---@field mousePosition Engine.Vector2 read-only
---@field touchCount integer read-only
Engine.Input = {}

---@param button integer?
---@return boolean
function Engine.Input.GetMouseButton(button) end

---@param button integer?
---@return boolean
function Engine.Input.GetMouseButtonDown(button) end

---@param button integer?
---@return boolean
function Engine.Input.GetMouseButtonUp(button) end

---@param name string
---@return boolean
function Engine.Input.GetKey(name) end

---@param name string
---@return boolean
function Engine.Input.GetKeyDown(name) end

---@class Engine.InputField : Engine.Selectable
---@field contentType Engine.InputField.ContentType
---@field textComponent Engine.Text?
---@field placeholder Engine.Graphic?
---@field characterLimit integer
---@field text string
---@field isFocused boolean read-only
---@field onValidateInput function?
---@field onValueChanged Engine.Event
---@field onEndEdit Engine.Event
---@field onSelect Engine.Event
---@field onDeselect Engine.Event
Engine.InputField = {}

---@enum Engine.InputField.ContentType
Engine.InputField.ContentType = {
    Standard = 0,
    IntegerNumber = 1,
    DecimalNumber = 2,
    Alphanumeric = 3,
    Name = 4,
    EmailAddress = 5,
}

---@class Engine.Keyframe
---@field time number
---@field value number
Engine.Keyframe = {}

---@param time number
---@param value number
---@return Engine.Keyframe
function Engine.Keyframe.New(time, value) end

---@class Engine.LayoutGroup : Engine.Behaviour
---@field padding Engine.Padding
---@field childAlignment Engine.TextAnchor
Engine.LayoutGroup = {}

function Engine.LayoutGroup:SetDirty() end

---@enum Engine.LogType
Engine.LogType = {
    Error = 0,
    Assert = 1,
    Warning = 2,
    Log = 3,
    Exception = 4,
}

---@class Engine.Material : Engine.Asset
---@field shader Engine.Shader?
---@field keywords (string)[]
---@field passCount integer read-only
---@field mainTexture Engine.Texture?
---@field color Engine.Color
Engine.Material = {}
-- saved: Engine.Material.floats table<string, number>
-- saved: Engine.Material.vectors table<string, Engine.Vector4>
-- saved: Engine.Material.colors table<string, Engine.Color>
-- saved: Engine.Material.textures table<string, Engine.Texture?>

---@param source Engine.Object
---@return Engine.Material?
function Engine.Material.New(source) end

---@param keyword string
function Engine.Material:EnableKeyword(keyword) end

---@param keyword string
function Engine.Material:DisableKeyword(keyword) end

---@param keyword string
---@return boolean
function Engine.Material:IsKeywordEnabled(keyword) end

---@param name string
---@param value number
function Engine.Material:SetFloat(name, value) end

---@param name string
---@param value integer
function Engine.Material:SetInt(name, value) end

---@param name string
---@param value Engine.Color
function Engine.Material:SetColor(name, value) end

---@param name string
---@param value Engine.Vector4
function Engine.Material:SetVector(name, value) end

---@param name string
---@param value Engine.Texture?
function Engine.Material:SetTexture(name, value) end

---@param name string
---@return number
function Engine.Material:GetFloat(name) end

---@param name string
---@return integer
function Engine.Material:GetInt(name) end

---@param name string
---@return Engine.Color
function Engine.Material:GetColor(name) end

---@param name string
---@return Engine.Vector4
function Engine.Material:GetVector(name) end

---@param name string
---@return Engine.Texture?
function Engine.Material:GetTexture(name) end

---@param name string
---@return boolean
function Engine.Material:HasProperty(name) end

---@class Engine.Mesh : Engine.Asset
---@field vertices (Engine.Vector3)[]
---@field uv (Engine.Vector2)[]
---@field colors (Engine.Color)[]
---@field vertexCount integer read-only
---@field subMeshCount integer
Engine.Mesh = {}

---@return Engine.Mesh?
function Engine.Mesh.New() end

---@param indices (integer)[]
---@param subMesh integer?
function Engine.Mesh:SetTriangles(indices, subMesh) end

---@param subMesh integer?
---@return (integer)[]
function Engine.Mesh:GetTriangles(subMesh) end

function Engine.Mesh:Clear() end

---@class Engine.MeshFilter : Engine.Component
---@field mesh Engine.Mesh?
Engine.MeshFilter = {}

---@class Engine.MeshGraphic : Engine.Graphic
---@field texture Engine.Object?
Engine.MeshGraphic = {}

---@param vertices (Engine.UiVertex)[]
---@param indices (integer)[]
function Engine.MeshGraphic:SetMesh(vertices, indices) end

---@class Engine.MeshRenderer : Engine.Renderer
---@field firstSubMesh integer
Engine.MeshRenderer = {}

---@class Engine.Object
Engine.Object = {}

---@param object any
function Engine.Object.Destroy(object) end

---@param object any
function Engine.Object.DestroyImmediate(object) end

---@param object any
---@return boolean
function Engine.Object.IsAlive(object) end

---@return table
function Engine.Object:GetType() end

---@return string
function Engine.Object:ToString() end

---@param original Engine.Object
---@param parent Engine.Transform?
---@return Engine.Object?
function Engine.Object.Instantiate(original, parent) end

---@class Engine.Padding
---@field left integer
---@field right integer
---@field top integer
---@field bottom integer
Engine.Padding = {}

---@param left integer
---@param right integer
---@param top integer
---@param bottom integer
---@return Engine.Padding
function Engine.Padding.New(left, right, top, bottom) end

---@class Engine.Physics
---@field AllLayers integer -1
Engine.Physics = {}

---@param ray Engine.Ray
---@param maxDistance number?
---@param layerMask integer?
---@return Engine.RaycastHit?
function Engine.Physics.Raycast(ray, maxDistance, layerMask) end

---@param ray Engine.Ray
---@param maxDistance number?
---@param layerMask integer?
---@return (Engine.RaycastHit)[]
function Engine.Physics.RaycastAll(ray, maxDistance, layerMask) end

---@class Engine.PipelineAsset : Engine.Asset
---@field rendererFeatures (Engine.RendererFeature?)[]
---@field supportsCameraOpaqueTexture boolean
---@field supportsHDR boolean
Engine.PipelineAsset = {}

---@return Engine.PipelineAsset?
function Engine.PipelineAsset.New() end

---@class Engine.Pixels : Engine.Asset
---@field width integer read-only
---@field height integer read-only
Engine.Pixels = {}

---@param width integer
---@param height integer
---@param channels integer
---@return Engine.Pixels?
function Engine.Pixels.New(width, height, channels) end

---@param x integer
---@param y integer
---@param color Engine.Color
function Engine.Pixels:SetPixel(x, y, color) end

function Engine.Pixels:Apply() end

---@class Engine.PointerEvent : Engine.Object
---@field pointerId integer read-only
---@field position Engine.Vector2 read-only
---@field delta Engine.Vector2 read-only
---@field pressPosition Engine.Vector2 read-only
---@field scrollDelta Engine.Vector2 read-only
---@field clickCount integer read-only
---@field dragging boolean read-only
---@field pointerEnter Engine.SceneObject? read-only
---@field pointerPress Engine.SceneObject? read-only
---@field pointerDrag Engine.SceneObject? read-only
Engine.PointerEvent = {}

---@class Engine.PropertyBlock : Engine.Object
---@field isEmpty boolean read-only
Engine.PropertyBlock = {}

---@return Engine.PropertyBlock?
function Engine.PropertyBlock.New() end

function Engine.PropertyBlock:Clear() end

---@param name string
---@param value number
function Engine.PropertyBlock:SetFloat(name, value) end

---@param name string
---@param value integer
function Engine.PropertyBlock:SetInt(name, value) end

---@param name string
---@param value Engine.Color
function Engine.PropertyBlock:SetColor(name, value) end

---@param name string
---@param value Engine.Vector4
function Engine.PropertyBlock:SetVector(name, value) end

---@param name string
---@param value Engine.Texture?
function Engine.PropertyBlock:SetTexture(name, value) end

---@param name string
---@return number
function Engine.PropertyBlock:GetFloat(name) end

---@param name string
---@return integer
function Engine.PropertyBlock:GetInt(name) end

---@param name string
---@return Engine.Color
function Engine.PropertyBlock:GetColor(name) end

---@param name string
---@return Engine.Vector4
function Engine.PropertyBlock:GetVector(name) end

---@param name string
---@return Engine.Texture?
function Engine.PropertyBlock:GetTexture(name) end

---@param name string
---@return boolean
function Engine.PropertyBlock:HasProperty(name) end

---@class Engine.PuppetData : Engine.Asset
---@field vertexCount integer read-only
Engine.PuppetData = {}

---@param id string
---@return integer
function Engine.PuppetData:FindParameter(id) end

---@class Engine.PuppetDrawableRenderer : Engine.Component
---@field id string read-only
---@field index integer read-only
---@field order integer read-only
---@field model Engine.PuppetModel? read-only
---@field meshRenderer Engine.MeshRenderer? read-only
---@field mesh Engine.Mesh? read-only
Engine.PuppetDrawableRenderer = {}

---@class Engine.PuppetHit
---@field drawable Engine.PuppetDrawableRenderer?
---@field distance number
---@field localPosition Engine.Vector3
---@field worldPosition Engine.Vector3
Engine.PuppetHit = {}

---@class Engine.PuppetLookController : Engine.Behaviour
---@field center Engine.Transform?
---@field target Engine.Transform?
---@field reach number
---@field damping number
---@field direction Engine.Vector2 read-only
Engine.PuppetLookController = {}

---@class Engine.PuppetLookTarget : Engine.Component
Engine.PuppetLookTarget = {}

---@class Engine.PuppetModel : Engine.Behaviour
---@field data Engine.PuppetData?
---@field renderers (Engine.PuppetDrawableRenderer?)[] read-only
Engine.PuppetModel = {}

---@param id string
---@return number
function Engine.PuppetModel:GetParameter(id) end

---@param id string
---@param value number
function Engine.PuppetModel:SetParameter(id, value) end

function Engine.PuppetModel:ForceUpdateNow() end

---@class Engine.PuppetMouthController : Engine.Behaviour
---@field mouthOpening number
Engine.PuppetMouthController = {}

---@class Engine.PuppetRaycaster : Engine.Component
Engine.PuppetRaycaster = {}

---@param ray Engine.Ray
---@param capacity integer?
---@param maxDistance number?
---@return (Engine.PuppetHit)[]
function Engine.PuppetRaycaster:Raycast(ray, capacity, maxDistance) end

---@class Engine.PuppetRenderController : Engine.Behaviour
---@field sortingMode Engine.PuppetSortingMode
---@field sortingOrder integer
---@field depthStep number
---@field cameraToFace Engine.Camera?
---@field renderers (Engine.PuppetDrawableRenderer?)[] read-only
Engine.PuppetRenderController = {}

function Engine.PuppetRenderController:Arrange() end

---@enum Engine.PuppetSortingMode
Engine.PuppetSortingMode = {
    BackToFrontZ = 0,
    FrontToBackZ = 1,
    BackToFrontOrder = 2,
    FrontToBackOrder = 3,
}

---@class Engine.RawImage : Engine.Graphic
---@field texture Engine.Object?
---@field uvRect Engine.Rect
Engine.RawImage = {}

---@class Engine.Ray
---@field origin Engine.Vector3
---@field direction Engine.Vector3
Engine.Ray = {}

---@param origin Engine.Vector3
---@param direction Engine.Vector3
---@return Engine.Ray
function Engine.Ray.New(origin, direction) end

---@class Engine.RaycastHit
---@field collider Engine.Collider?
---@field point Engine.Vector3
---@field distance number
Engine.RaycastHit = {}

---@class Engine.RectLayout : Engine.Transform
---@field anchorMin Engine.Vector2
---@field anchorMax Engine.Vector2
---@field pivot Engine.Vector2
---@field sizeDelta Engine.Vector2
---@field anchoredPosition Engine.Vector2
---@field rect Engine.Rect read-only
Engine.RectLayout = {}

---@return (Engine.Vector3)[]
function Engine.RectLayout:GetWorldCorners() end

---@param axis integer
---@param size number
function Engine.RectLayout:SetSizeWithCurrentAnchors(axis, size) end

---@param point Engine.Vector2
---@return boolean
function Engine.RectLayout:ContainsScreenPoint(point) end

---@param point Engine.Vector2
---@return Engine.Vector2?
function Engine.RectLayout:ScreenPointToLocal(point) end

---@class Engine.RectMask : Engine.Behaviour
Engine.RectMask = {}

---@enum Engine.RenderPassEvent
Engine.RenderPassEvent = {
    BeforeRendering = 0,
    BeforeRenderingOpaques = 250,
    AfterRenderingOpaques = 300,
    BeforeRenderingTransparents = 450,
    AfterRenderingTransparents = 500,
    BeforeRenderingPostProcessing = 550,
    AfterRenderingPostProcessing = 600,
    AfterRendering = 1000,
}

---@class Engine.RenderTexture : Engine.Texture
---@field depthBits integer read-only
Engine.RenderTexture = {}

---@param width integer
---@param height integer
---@param depthBits integer?
---@return Engine.RenderTexture?
function Engine.RenderTexture.New(width, height, depthBits) end

---@param width integer
---@param height integer
---@param depthBits integer?
---@return Engine.RenderTexture?
function Engine.RenderTexture.GetTemporary(width, height, depthBits) end

---@param texture Engine.RenderTexture
function Engine.RenderTexture.ReleaseTemporary(texture) end

---@class Engine.Renderer : Engine.Behaviour
---@field sharedMaterials (Engine.Material?)[]
---@field material Engine.Material?
---@field sortingOrder integer
---@field drawsItself boolean
Engine.Renderer = {}

---@param block Engine.PropertyBlock?
function Engine.Renderer:SetPropertyBlock(block) end

---@param block Engine.PropertyBlock
function Engine.Renderer:GetPropertyBlock(block) end

---@class Engine.RendererFeature : Engine.Asset
---@field isActive boolean
Engine.RendererFeature = {}

---@class Engine.Scene
---@field name string read-only
Engine.Scene = {}

---@param object Engine.SceneObject
function Engine.Scene.KeepAcrossScenes(object) end

---@param name string
---@return integer
function Engine.Scene.LayerNamed(name) end

---@class Engine.SceneFile : Engine.Asset
Engine.SceneFile = {}

function Engine.SceneFile:Open() end

---@class Engine.SceneObject : Engine.Object
---@field name string
---@field tag string
---@field layer integer
---@field activeSelf boolean read-only
---@field activeInHierarchy boolean read-only
---@field transform Engine.Transform read-only
Engine.SceneObject = {}
-- saved: Engine.SceneObject.active boolean

---@param name string?
---@return Engine.SceneObject?
function Engine.SceneObject.New(name) end

---@param path string
---@return Engine.SceneObject?
function Engine.SceneObject.Find(path) end

---@param tag string
---@return Engine.SceneObject?
function Engine.SceneObject.FindWithTag(tag) end

---@param on boolean
function Engine.SceneObject:SetActive(on) end

---@param type table
---@return Engine.Component?
function Engine.SceneObject:AddComponent(type) end

---@param type table
---@return Engine.Component?
function Engine.SceneObject:GetComponent(type) end

---@param type table
---@return (Engine.Component?)[]
function Engine.SceneObject:GetComponents(type) end

---@param type table
---@param includeInactive boolean?
---@return (Engine.Component?)[]
function Engine.SceneObject:GetComponentsInChildren(type, includeInactive) end

---@param type table
---@param includeInactive boolean?
---@return Engine.Component?
function Engine.SceneObject:GetComponentInChildren(type, includeInactive) end

---@param type table
---@return Engine.Component?
function Engine.SceneObject:GetComponentInParent(type) end

---@class Engine.Screen
---@field width integer read-only
---@field height integer read-only
Engine.Screen = {}

---@class Engine.ScreenCapture
Engine.ScreenCapture = {}

---@param path string
function Engine.ScreenCapture.CaptureScreenshot(path) end

---@return Engine.Texture?
function Engine.ScreenCapture.CaptureScreenshotAsTexture() end

---@class Engine.ScrollRect : Engine.Behaviour
---@field content Engine.RectLayout?
---@field viewport Engine.RectLayout?
---@field horizontal boolean
---@field vertical boolean
---@field movementType Engine.ScrollRect.MovementType
---@field elasticity number
---@field inertia boolean
---@field decelerationRate number
---@field scrollSensitivity number
---@field velocity Engine.Vector2
---@field horizontalScrollbar Engine.Scrollbar?
---@field verticalScrollbar Engine.Scrollbar?
---@field normalizedPosition Engine.Vector2
---@field onValueChanged Engine.Event
Engine.ScrollRect = {}

function Engine.ScrollRect:StopMovement() end

---@enum Engine.ScrollRect.MovementType
Engine.ScrollRect.MovementType = {
    Unrestricted = 0,
    Elastic = 1,
    Clamped = 2,
}

---@class Engine.Scrollbar : Engine.Selectable
---@field handleRect Engine.RectLayout?
---@field direction Engine.SlideDirection
---@field numberOfSteps integer
---@field value number
---@field size number
---@field onValueChanged Engine.Event
Engine.Scrollbar = {}

---@class Engine.Selectable : Engine.Behaviour
---@field transition Engine.Selectable.Transition
---@field colors Engine.ColorBlock
---@field targetGraphic Engine.Graphic?
---@field interactable boolean
Engine.Selectable = {}

---@return boolean
function Engine.Selectable:IsInteractable() end

---@enum Engine.Selectable.Transition
Engine.Selectable.Transition = {
    None = 0,
    ColorTint = 1,
}

---@class Engine.Sequence : Engine.Tween
Engine.Sequence = {}

---@param tween Engine.Tween
---@return Engine.Sequence
function Engine.Sequence:Append(tween) end

---@param tween Engine.Tween
---@return Engine.Sequence
function Engine.Sequence:Join(tween) end

---@param seconds number
---@return Engine.Sequence
function Engine.Sequence:AppendInterval(seconds) end

---@param callback function?
---@return Engine.Sequence
function Engine.Sequence:AppendCallback(callback) end

---@class Engine.Settings
Engine.Settings = {}

---@param key string
---@return boolean
function Engine.Settings.Has(key) end

---@param key string
function Engine.Settings.Remove(key) end

---@param key string
---@param value integer
function Engine.Settings.SetInt(key, value) end

---@param key string
---@param value string
function Engine.Settings.SetString(key, value) end

---@param key string
---@param fallback integer?
---@return integer
function Engine.Settings.GetInt(key, fallback) end

---@param key string
---@param fallback string?
---@return string
function Engine.Settings.GetString(key, fallback) end

---@class Engine.Shader : Engine.Asset
---@field passCount integer read-only
Engine.Shader = {}

---@param name string
---@return Engine.Shader?
function Engine.Shader.Find(name) end

---@param name string
---@param value number
function Engine.Shader.SetGlobalFloat(name, value) end

---@param name string
---@param value integer
function Engine.Shader.SetGlobalInt(name, value) end

---@param name string
---@param value Engine.Color
function Engine.Shader.SetGlobalColor(name, value) end

---@param name string
---@param value Engine.Vector4
function Engine.Shader.SetGlobalVector(name, value) end

---@param name string
---@param value Engine.Texture?
function Engine.Shader.SetGlobalTexture(name, value) end

---@param name string
---@return number
function Engine.Shader.GetGlobalFloat(name) end

---@param keyword string
function Engine.Shader.EnableKeyword(keyword) end

---@param keyword string
function Engine.Shader.DisableKeyword(keyword) end

---@param keyword string
---@return boolean
function Engine.Shader.IsKeywordEnabled(keyword) end

---@class Engine.Skeleton : Engine.Object
---@field color Engine.Color
---@field data Engine.SkeletonData? read-only
Engine.Skeleton = {}

function Engine.Skeleton:SetToSetupPose() end

function Engine.Skeleton:SetBonesToSetupPose() end

function Engine.Skeleton:SetSlotsToSetupPose() end

---@param slot string
---@param attachment string
function Engine.Skeleton:SetAttachment(slot, attachment) end

---@class Engine.SkeletonAnimation : Engine.SkeletonRenderer
---@field AnimationName string
---@field loop boolean
---@field timeScale number
---@field AnimationState Engine.AnimationState? read-only
---@field state Engine.AnimationState? read-only
Engine.SkeletonAnimation = {}

---@class Engine.SkeletonData : Engine.Asset
---@field skeletonName string read-only
Engine.SkeletonData = {}

---@param name string
---@return boolean
function Engine.SkeletonData:FindAnimation(name) end

---@class Engine.SkeletonEvent
---@field name string
---@field intValue integer
---@field floatValue number
---@field stringValue string
---@field time number
Engine.SkeletonEvent = {}

---@class Engine.SkeletonRenderer : Engine.Behaviour
---@field skeletonData Engine.SkeletonData?
---@field Skeleton Engine.Skeleton? read-only
Engine.SkeletonRenderer = {}

function Engine.SkeletonRenderer:UpdateMesh() end

---@enum Engine.SlideDirection
Engine.SlideDirection = {
    LeftToRight = 0,
    RightToLeft = 1,
    BottomToTop = 2,
    TopToBottom = 3,
}

---@class Engine.Slider : Engine.Selectable
---@field fillRect Engine.RectLayout?
---@field handleRect Engine.RectLayout?
---@field direction Engine.SlideDirection
---@field wholeNumbers boolean
---@field minValue number
---@field maxValue number
---@field value number
---@field normalizedValue number
---@field onValueChanged Engine.Event
Engine.Slider = {}

---@param value number
function Engine.Slider:SetValueWithoutNotify(value) end

---@class Engine.SphereCollider : Engine.Collider
---@field radius number
Engine.SphereCollider = {}

---@class Engine.Sprite : Engine.Asset
---@field texture Engine.Texture?
---@field rect Engine.Rect
---@field pivot Engine.Vector2
---@field border Engine.Vector4
---@field pixelsPerUnit number
Engine.Sprite = {}

---@param texture Engine.Texture?
---@param rect Engine.Rect?
---@param pivot Engine.Vector2?
---@param pixelsPerUnit number?
---@param border Engine.Vector4?
---@return Engine.Sprite?
function Engine.Sprite.Create(texture, rect, pivot, pixelsPerUnit, border) end

---@class Engine.SpriteRenderer : Engine.Renderer
---@field sprite Engine.Sprite?
---@field color Engine.Color
---@field flipX boolean
---@field flipY boolean
Engine.SpriteRenderer = {}

---@class Engine.Story
---@field initialized boolean read-only
Engine.Story = {}

---@param name string
---@return any
function Engine.Story.GetVariable(name) end

---@param name string
---@param value any
function Engine.Story.SetVariable(name, value) end

---@param name string
function Engine.Story.ShowUI(name) end

---@param name string
function Engine.Story.HideUI(name) end

---@return boolean
function Engine.Story.GetAutoPlay() end

---@param on boolean
function Engine.Story.SetAutoPlay(on) end

---@class Engine.Story.Actor : Engine.Behaviour
---@field id string read-only
---@field appearance string read-only
---@field visible boolean read-only
Engine.Story.Actor = {}

---@class Engine.Story.ActorRenderer : Engine.Graphic
---@field mainTexture Engine.Texture? read-only
---@field tintColor Engine.Color read-only
---@field opacity number read-only
---@field blurIntensity number read-only
---@field mirror number read-only
Engine.Story.ActorRenderer = {}

---@class Engine.Story.ActorsConfiguration : Engine.Story.Configuration
---@field pathPrefix string
---@field implementation string
---@field actorImplementations table<string, string>
---@field fadeTime number
---@field pixelsPerUnit number
Engine.Story.ActorsConfiguration = {}

---@class Engine.Story.AudioConfiguration : Engine.Story.Configuration
---@field pathPrefix string
---@field musicVolume number
---@field soundVolume number
Engine.Story.AudioConfiguration = {}

---@class Engine.Story.BackgroundActor : Engine.Story.Actor
Engine.Story.BackgroundActor = {}

---@class Engine.Story.BackgroundsConfiguration : Engine.Story.ActorsConfiguration
---@field matchMode Engine.Story.BackgroundsConfiguration.Match
Engine.Story.BackgroundsConfiguration = {}

---@enum Engine.Story.BackgroundsConfiguration.Match
Engine.Story.BackgroundsConfiguration.Match = {
    None = 0,
    Width = 1,
    Height = 2,
    Cover = 3,
}

---@class Engine.Story.BacklogMessageView : Engine.Behaviour
---@field messageText Engine.Text?
---@field authorText Engine.Text?
---@field message string read-only
---@field author string read-only
Engine.Story.BacklogMessageView = {}

---@class Engine.Story.BacklogUI : Engine.Story.CustomUI
Engine.Story.BacklogUI = {}

---@class Engine.Story.CharacterActor : Engine.Story.Actor
Engine.Story.CharacterActor = {}

---@class Engine.Story.CharactersConfiguration : Engine.Story.ActorsConfiguration
---@field bakedLookDirection string
---@field actorBakedLookDirections table<string, string>
Engine.Story.CharactersConfiguration = {}

---@class Engine.Story.ChoiceUI : Engine.Story.CustomUI
Engine.Story.ChoiceUI = {}

---@class Engine.Story.Command : Engine.Object
Engine.Story.Command = {}

---@class Engine.Story.Configuration : Engine.Asset
Engine.Story.Configuration = {}

---@class Engine.Story.ContinueInputUI : Engine.Story.CustomUI
Engine.Story.ContinueInputUI = {}

---@class Engine.Story.CustomUI : Engine.Behaviour
---@field fadeTime number
---@field visibleOnAwake boolean
---@field visible boolean read-only
Engine.Story.CustomUI = {}

function Engine.Story.CustomUI:Show() end

function Engine.Story.CustomUI:Hide() end

---@class Engine.Story.EngineConfiguration : Engine.Story.Configuration
---@field objectsLayer integer
---@field referenceResolution Engine.Vector2
---@field sortingOrder integer
Engine.Story.EngineConfiguration = {}

---@class Engine.Story.RenderCanvas : Engine.Behaviour
---@field size Engine.Vector2
---@field offset Engine.Vector2
Engine.Story.RenderCanvas = {}

---@class Engine.Story.ResourceProviderConfiguration : Engine.Story.Configuration
---@field providers (string)[]
Engine.Story.ResourceProviderConfiguration = {}

---@class Engine.Story.ScriptsConfiguration : Engine.Story.Configuration
---@field pathPrefix string
Engine.Story.ScriptsConfiguration = {}

---@class Engine.Story.StateConfiguration : Engine.Story.Configuration
---@field initialVariables table<string, string>
Engine.Story.StateConfiguration = {}

---@class Engine.Story.TextPrinterConfiguration : Engine.Story.Configuration
---@field revealSpeed number
---@field autoDelay number
Engine.Story.TextPrinterConfiguration = {}

---@class Engine.Story.TextPrinterUI : Engine.Story.CustomUI
Engine.Story.TextPrinterUI = {}

---@class Engine.Story.UIConfiguration : Engine.Story.Configuration
---@field uis (string)[]
---@field backlogMessage string
---@field fadeTime number
Engine.Story.UIConfiguration = {}

---@class Engine.TableView : Engine.Behaviour
---@field keepClickEvenIfBeginDrag boolean
---@field cellCount integer read-only
---@field scrollRect Engine.ScrollRect? read-only
Engine.TableView = {}

function Engine.TableView:ReloadData() end

---@param index integer
---@return Engine.TableViewCell?
function Engine.TableView:CellAtIndex(index) end

function Engine.TableView:DestroyCachedReusableCells() end

---@class Engine.TableViewCell : Engine.Behaviour
---@field index integer read-only
Engine.TableViewCell = {}

---@enum Engine.TableViewCell.LifeCycle
Engine.TableViewCell.LifeCycle = {
    RecycleWhenDisappear = 0,
    RecycleWhenReload = 1,
    DestroyWhenDisappear = 2,
}

---@class Engine.Task : Engine.Object
---@field isDone boolean read-only
---@field isSettled boolean read-only
---@field error string? read-only
Engine.Task = {}

function Engine.Task:Start() end

function Engine.Task:Stop() end

function Engine.Task:Watch() end

---@class Engine.Text : Engine.Graphic
---@field text string
---@field font Engine.Font?
---@field preferredWidth number read-only
---@field preferredHeight number read-only
---@field fontSize integer
---@field alignment Engine.TextAnchor
---@field lineSpacing number
---@field richText boolean
---@field wrap boolean
Engine.Text = {}

---@param point Engine.Vector2
---@return string?
function Engine.Text:LinkAt(point) end

---@enum Engine.TextAnchor
Engine.TextAnchor = {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8,
}

---@class Engine.TextAsset : Engine.Asset
---@field text string read-only
---@field bytes Engine.Bytes|string read-only
Engine.TextAsset = {}

---@class Engine.Texture : Engine.Asset
---@field width integer read-only
---@field height integer read-only
---@field filterMode Engine.FilterMode
---@field wrapMode Engine.WrapMode
Engine.Texture = {}

---@param width integer
---@param height integer
---@param mipmaps boolean?
---@return Engine.Texture?
function Engine.Texture.New(width, height, mipmaps) end

---@param x integer
---@param y integer
---@return Engine.Color
function Engine.Texture:GetPixel(x, y) end

---@param x integer
---@param y integer
---@param color Engine.Color
function Engine.Texture:SetPixel(x, y, color) end

---@param updateMipmaps boolean?
function Engine.Texture:Apply(updateMipmaps) end

---@param source Engine.Rect
---@param x integer
---@param y integer
function Engine.Texture:ReadPixels(source, x, y) end

---@param bytes Engine.Bytes|string
function Engine.Texture:LoadImage(bytes) end

---@return Engine.Bytes|string
function Engine.Texture:EncodeToPNG() end

---@param quality integer?
---@return Engine.Bytes|string
function Engine.Texture:EncodeToJPG(quality) end

---@class Engine.Time
---@field frameCount integer read-only
---@field time number read-only
---@field deltaTime number read-only
---@field unscaledTime number read-only
---@field unscaledDeltaTime number read-only
---@field realtime number read-only
---@field timeScale number
---@field fixedDeltaTime number 0.019999999552965164
Engine.Time = {}

---@class Engine.TimelineDirector : Engine.Behaviour
---@field playableAsset Engine.TimelineAsset?
---@field extrapolationMode Engine.TimelineDirector.WrapMode
---@field initialTime number
---@field time number
---@field duration number read-only
Engine.TimelineDirector = {}

function Engine.TimelineDirector:Play() end

function Engine.TimelineDirector:Pause() end

function Engine.TimelineDirector:Stop() end

function Engine.TimelineDirector:Evaluate() end

---@enum Engine.TimelineDirector.WrapMode
Engine.TimelineDirector.WrapMode = {
    Hold = 0,
    Loop = 1,
    None = 2,
}

---@class Engine.Toggle : Engine.Selectable
---@field graphic Engine.Graphic?
---@field group Engine.ToggleGroup?
---@field isOn boolean
---@field onValueChanged Engine.Event
Engine.Toggle = {}

---@param on boolean
function Engine.Toggle:SetIsOnWithoutNotify(on) end

---@class Engine.ToggleGroup : Engine.Behaviour
---@field allowSwitchOff boolean
Engine.ToggleGroup = {}

---@return boolean
function Engine.ToggleGroup:AnyTogglesOn() end

---@class Engine.TrackEntry : Engine.Object
---@field trackIndex integer read-only
---@field animationName string read-only
---@field animationDuration number read-only
---@field animationTime number read-only
---@field isComplete boolean read-only
---@field mixingFrom Engine.TrackEntry? read-only
---@field next Engine.TrackEntry? read-only
---@field loop boolean
---@field timeScale number
---@field delay number
---@field trackTime number
---@field mixDuration number
---@field alpha number
---@field Start Engine.Event
---@field Interrupt Engine.Event
---@field End Engine.Event
---@field Complete Engine.Event
---@field Dispose Engine.Event
---@field Event Engine.Event
Engine.TrackEntry = {}

---@class Engine.Transform : Engine.Component
---@field localPosition Engine.Vector3
---@field localRotation Engine.Quaternion
---@field localEulerAngles Engine.Vector3
---@field localScale Engine.Vector3
---@field position Engine.Vector3
---@field rotation Engine.Quaternion
---@field lossyScale Engine.Vector3 read-only
---@field parent Engine.Transform?
---@field childCount integer read-only
Engine.Transform = {}

---@param index integer
---@return Engine.Transform
function Engine.Transform:GetChild(index) end

---@param path string
---@return Engine.Transform?
function Engine.Transform:Find(path) end

---@param point Engine.Vector3
---@return Engine.Vector3
function Engine.Transform:TransformPoint(point) end

---@param point Engine.Vector3
---@return Engine.Vector3
function Engine.Transform:InverseTransformPoint(point) end

---@param parent Engine.Transform?
---@param keepWorldPlacement boolean?
function Engine.Transform:SetParent(parent, keepWorldPlacement) end

---@return integer
function Engine.Transform:GetSiblingIndex() end

---@param index integer
function Engine.Transform:SetSiblingIndex(index) end

function Engine.Transform:SetAsLastSibling() end

---@class Engine.Tween : Engine.Object
---@field isActive boolean read-only
---@field isComplete boolean read-only
---@field duration number read-only
---@field elapsed number read-only
Engine.Tween = {}

---@param getter function?
---@param setter function?
---@param to number
---@param duration number
---@return Engine.Tween?
function Engine.Tween.To(getter, setter, to, duration) end

---@param transform Engine.Transform
---@param to Engine.Vector3
---@param duration number
---@return Engine.Tween?
function Engine.Tween.Move(transform, to, duration) end

---@param transform Engine.Transform
---@param to Engine.Vector3
---@param duration number
---@return Engine.Tween?
function Engine.Tween.MoveLocal(transform, to, duration) end

---@param transform Engine.Transform
---@param to Engine.Vector3
---@param duration number
---@return Engine.Tween?
function Engine.Tween.Scale(transform, to, duration) end

---@return Engine.Sequence?
function Engine.Tween.Sequence() end

---@param target Engine.Object
---@param complete boolean?
---@return integer
function Engine.Tween.KillTweensOf(target, complete) end

---@param ease Engine.Ease
---@return Engine.Tween
function Engine.Tween:SetEase(ease) end

---@param callback function?
---@return Engine.Tween
function Engine.Tween:OnUpdate(callback) end

---@param callback function?
---@return Engine.Tween
function Engine.Tween:OnComplete(callback) end

---@param complete boolean?
function Engine.Tween:Kill(complete) end

function Engine.Tween:Complete() end

---@param layout Engine.RectLayout
---@param to Engine.Vector2
---@param duration number
---@return Engine.Tween?
function Engine.Tween.AnchorPos(layout, to, duration) end

---@class Engine.UiVertex
---@field position Engine.Vector3
---@field uv Engine.Vector2
---@field color Engine.Color
Engine.UiVertex = {}

---@param position Engine.Vector3
---@param uv Engine.Vector2
---@param color Engine.Color
---@return Engine.UiVertex
function Engine.UiVertex.New(position, uv, color) end

---@class Engine.VerticalLayoutGroup : Engine.LinearLayoutGroup
Engine.VerticalLayoutGroup = {}

---@class Engine.WebRequest : Engine.Object
---@field url string read-only
---@field isDone boolean read-only
---@field responseCode integer read-only
---@field error string read-only
---@field text string read-only
---@field data Engine.Bytes|string read-only
Engine.WebRequest = {}

---@class Engine.WebView : Engine.Object
---@field onPageStarted function?
---@field onShouldClose function?
---@field url string read-only
---@field isOpen boolean read-only
Engine.WebView = {}

---@return Engine.WebView?
function Engine.WebView.New() end

---@param url string
function Engine.WebView:Load(url) end

function Engine.WebView:RequestClose() end

---@enum Engine.WrapMode
Engine.WrapMode = {
    Repeat = 0,
    Clamp = 1,
}

---@class ExtensionUtil
ExtensionUtil = {}

---@param transform Engine.Transform
---@return string
function ExtensionUtil.GetPath(transform) end

---@class Fake3dImage : Engine.Behaviour
---@field val number
Fake3dImage = {}

---@class GalleryUI : Engine.Behaviour
---@field scrollRect Engine.ScrollRect?
---@field contentRect Engine.RectLayout?
---@field ItemRender function?
---@field SCALE_MIN number
---@field OFFSET_Y number
---@field AUTO_SLIDE_SPEED_RADIO number
---@field DEFAULT_CENTER_INDEX integer
---@field NEXT_CARD_DIR GalleryUI.NextCardDirection
---@field sideCount integer
---@field isLoop boolean
---@field isAutoScroll boolean
---@field autoScrollDelay number
GalleryUI = {}

function GalleryUI:ClearScrollView() end

function GalleryUI:RefreshScrollView() end

function GalleryUI:moveLeft() end

function GalleryUI:moveRight() end

---@param index integer
function GalleryUI:JumpIndex(index) end

---@param e Engine.PointerEvent
function GalleryUI:OnBeginDrag(e) end

---@param e Engine.PointerEvent
function GalleryUI:OnDrag(e) end

---@param e Engine.PointerEvent
function GalleryUI:OnEndDrag(e) end

---@enum GalleryUI.NextCardDirection
GalleryUI.NextCardDirection = {
    Left = -1,
    Right = 1,
}

---@class GameManager : Manager
---@field asyndownload_list (AsynDownloadMono?)[]
GameManager = {}

function GameManager:CheckExtractResource() end

function GameManager:OnResourceInited() end

---@class GameTag : Engine.Behaviour
---@field tagName string
GameTag = {}

---@class GaussianScreenshot : Engine.Behaviour
---@field img Engine.Image?
GaussianScreenshot = {}

---@param luafunc function?
function GaussianScreenshot:startSetImage(luafunc) end

---@class GlassBreak : Engine.Behaviour
---@field camera Engine.Camera?
---@field material Engine.Material?
---@field testBG Engine.SceneObject?
---@field isArtEdit boolean
GlassBreak = {}

---@return Engine.Task
function GlassBreak:ResetAllMaterial() end

---@class HitRayTest : Engine.Behaviour
---@field mcamera Engine.Camera?
---@field test_go Engine.SceneObject?
---@field ray Engine.Ray
HitRayTest = {}

---@class HotUpdateUI : Engine.Behaviour
HotUpdateUI = {}
-- saved: HotUpdateUI.process_bar Engine.Image?
-- saved: HotUpdateUI.process_point Engine.SceneObject?
-- saved: HotUpdateUI.hot_text Engine.Text?
-- saved: HotUpdateUI.per_text Engine.Text?

---@class KcpManager : Engine.Object
KcpManager = {}

---@return KcpManager?
function KcpManager.New() end

---@param callback function?
function KcpManager:setOnMessageLuaDelegate(callback) end

---@param callback function?
function KcpManager:setOnCloseLuaDelegate(callback) end

---@param callback function?
function KcpManager:setOnErrorLuaDelegate(callback) end

---@param host string
---@param port integer
function KcpManager:BeginConnect(host, port) end

---@param content string
function KcpManager:SendMsg(content) end

function KcpManager:GetMessage() end

function KcpManager:Close() end

---@return KcpConnection?
function KcpManager:GetClient() end

---@class LeftAndRightInfiniteImageSroll : Engine.Behaviour
LeftAndRightInfiniteImageSroll = {}
-- saved: LeftAndRightInfiniteImageSroll.content Engine.RectLayout?
-- saved: LeftAndRightInfiniteImageSroll.scrollRect Engine.ScrollRect?
-- saved: LeftAndRightInfiniteImageSroll.imgeSize number
-- saved: LeftAndRightInfiniteImageSroll.leftLimitXOffset number
-- saved: LeftAndRightInfiniteImageSroll.imageMoveDuration number
-- saved: LeftAndRightInfiniteImageSroll.imageMaxSize number
-- saved: LeftAndRightInfiniteImageSroll.imageMinSize number
-- saved: LeftAndRightInfiniteImageSroll.ImageShowIndexText string
-- saved: LeftAndRightInfiniteImageSroll.count integer

---@class LinkOpener : Engine.Behaviour
---@field camera Engine.Camera?
LinkOpener = {}

---@param e Engine.PointerEvent?
function LinkOpener:OnPointerClick(e) end

---@class ListGridCell : Engine.TableViewCell
ListGridCell = {}

---@class ListGridTableView : Engine.TableView
---@field lifeCycle Engine.TableViewCell.LifeCycle
ListGridTableView = {}
-- saved: ListGridTableView.alignment integer

---@param align integer
function ListGridTableView:SetAlign(align) end

---@param f function?
function ListGridTableView:SetNewObjectLuaDelegate(f) end

---@param f function?
function ListGridTableView:SetUpdateObjectLuaDelegate(f) end

---@param f function?
function ListGridTableView:SetHeighttLuaDelegate(f) end

---@param f function?
function ListGridTableView:SetCountLuaDelegate(f) end

---@param f function?
function ListGridTableView:SetNumberOfColumnPerRowDelegate(f) end

---@param f function?
function ListGridTableView:SetOnDisapareLuaDelegate(f) end

---@param f function?
function ListGridTableView:SetOnScrolledToBottomLuaDelegate(f) end

function ListGridTableView:DestroyCachedReusableCells() end

---@param tableView Engine.TableView
---@param row integer
---@return integer
function ListGridTableView:NumberOfColumnPerRow(tableView, row) end

---@param tableView Engine.TableView
---@return integer
function ListGridTableView:AlignmentOfCellsAtLastRow(tableView) end

---@param tableView Engine.TableView
---@param index integer
---@return Engine.TableViewCell?
function ListGridTableView:CellAtIndexInTableView(tableView, index) end

---@param tableView Engine.TableView
---@return integer
function ListGridTableView:NumberOfCellsInTableView(tableView) end

---@param tableView Engine.TableView
---@param index integer
---@return number
function ListGridTableView:LengthForCellInTableView(tableView, index) end

---@param tableView Engine.TableView
---@param index integer
function ListGridTableView:CellAtIndexInTableViewWillAppear(tableView, index) end

---@param tableView Engine.TableView
---@param index integer
function ListGridTableView:CellAtIndexInTableViewDidDisappear(tableView, index) end

---@param tableView Engine.TableView
---@param index integer
---@return boolean
function ListGridTableView:TableViewDragCellMovable(tableView, index) end

---@param tableView Engine.TableView
---@param index integer
function ListGridTableView:TableViewOnBeginDrag(tableView, index) end

---@param tableView Engine.TableView
---@param index integer
function ListGridTableView:TableViewOnDrag(tableView, index) end

---@param tableView Engine.TableView
---@param index integer
function ListGridTableView:TableViewOnEndDrag(tableView, index) end

---@param tableView Engine.TableView
---@return Engine.Camera?
function ListGridTableView:TableViewCameraForInteractive(tableView) end

---@param tableView Engine.TableView
---@param index integer
function ListGridTableView:TableViewOnPointerDownCellAt(tableView, index) end

---@param tableView Engine.TableView
---@param index integer
function ListGridTableView:TableViewOnPointerClickCellAt(tableView, index) end

---@param tableView Engine.TableView
---@param index integer
function ListGridTableView:TableViewOnPointerUpCellAt(tableView, index) end

---@param e Engine.PointerEvent
function ListGridTableView:OnBeginDrag(e) end

---@param e Engine.PointerEvent
function ListGridTableView:OnEndDrag(e) end

---@class Manager : Base
Manager = {}

---@class NotiData
---@field evName string
---@field evParam any
NotiData = {}

---@param evName string
---@param evParam any
---@return NotiData
function NotiData.New(evName, evParam) end

---@class PeltoInputField : Engine.InputField
PeltoInputField = {}

---@param f function?
function PeltoInputField:SetLuaCallBack(f) end

---@param f function?
function PeltoInputField:SetLuaCallBackOnEnd(f) end

---@param f function?
function PeltoInputField:SetLuaCallBackOnSelect(f) end

---@param f function?
function PeltoInputField:SetLuaCallBackOnDeselect(f) end

---@class PeltoScrollView : Engine.ScrollRect
---@field center Engine.Transform?
---@field nodeSize Engine.Vector2
---@field maxScale number
---@field minScale number
---@field moveSpeed number
---@field gapCenter number
---@field adaptive boolean
---@field seEffect string
---@field ChooseId integer
PeltoScrollView = {}

---@param appointNode integer
---@param isNotMove boolean?
function PeltoScrollView:ToAppointNode(appointNode, isNotMove) end

---@param f function?
function PeltoScrollView:SetLuaCallBack(f) end

---@param f function?
function PeltoScrollView:SetEndCallBack(f) end

---@param e Engine.PointerEvent
function PeltoScrollView:OnBeginDrag(e) end

---@param e Engine.PointerEvent
function PeltoScrollView:OnDrag(e) end

---@param e Engine.PointerEvent
function PeltoScrollView:OnEndDrag(e) end

---@class PeltoSlider : Engine.Slider
PeltoSlider = {}

---@param f function?
function PeltoSlider:SetLuaCallBack(f) end

---@class PeltoToggle : Engine.Toggle
PeltoToggle = {}
-- saved: PeltoToggle.targetText Engine.Text?
-- saved: PeltoToggle.targetSprite Engine.Image?
-- saved: PeltoToggle.textUnSelectColor Engine.Color
-- saved: PeltoToggle.textSelectedColor Engine.Color
-- saved: PeltoToggle.imageUnSelectColor Engine.Object?
-- saved: PeltoToggle.imageSelectColor Engine.Object?
-- saved: PeltoToggle.trueSeEffect string?
-- saved: PeltoToggle.falseSeEffect string?

---@param f function?
function PeltoToggle:SetLuaCallBack(f) end

---@param f function?
function PeltoToggle:SetTutoCallback(f) end

---@param f function?
---@param forever boolean
function PeltoToggle:ReplaceActionWithLuaFunc(f, forever) end

---@param e Engine.PointerEvent
function PeltoToggle:OnPointerClick(e) end

---@class PostProcessController : Engine.Behaviour
---@field shakecamera ShakeCamera?
PostProcessController = {}

---@param duration number
function PostProcessController:DoPlayBlackEffect(duration) end

---@param duration number
---@return Engine.Task
function PostProcessController:PlayBlackEffect(duration) end

---@param startTime number
---@param intime number
---@param outtime number
function PostProcessController:DoPlayVolumn(startTime, intime, outtime) end

---@param shakeLevel number
---@param setShakeTime number
---@param shakeFps number
function PostProcessController:shakeCamera(shakeLevel, setShakeTime, shakeFps) end

---@class PreferredText : Engine.Behaviour
PreferredText = {}
-- saved: PreferredText.freeText Engine.Text?

---@class QN.JButton : Engine.Behaviour
---@field LOCK_UI_NUM integer
---@field CURRENT_FRAME integer
---@field enableMouseClick boolean
---@field PressChangeImage Engine.Image?
---@field DisableSprite Engine.Object?
---@field EnableSprite Engine.Object?
---@field PressSprite Engine.Object?
---@field SelectedSprite Engine.Object?
---@field PressChangeAlpha Engine.CanvasGroup?
---@field PressChangeColor Engine.Color
---@field DoColor boolean
---@field TextChangeColor Engine.Text?
---@field TextToWhite Engine.Text?
---@field TextToBlack Engine.Text?
---@field DoScale boolean
---@field DisableMaterial Engine.Object?
---@field EnableMaterial Engine.Object?
---@field ChangeMaterial Engine.Object?
---@field ScaleDur number
---@field IgnoreLock boolean
---@field ClickThreshold number
---@field LongPressThreshold number
---@field PressThreshold number
---@field ImageAlphaThreshold number
---@field offset Engine.Vector3
---@field seEffect string
---@field OnClick function?
---@field OnDragStart function?
---@field OnDraging function?
---@field OnDragEnd function?
---@field OnPressDown function?
---@field OnLongPressDown function?
---@field OnLongPressUp function?
---@field OnTouchDownAction function?
---@field OnTouchUpAction function?
---@field OnMouseEnterAction function?
---@field OnMouseExitAction function?
---@field AddtionAction function?
---@field ReplaceClickAction function?
---@field FilterId integer
---@field State QN.JButton.ButtonState
---@field Pressing boolean
---@field IsSelected boolean
---@field Image Engine.Image? read-only
---@field Lb Engine.Text? read-only
QN.JButton = {}

---@param f function?
function QN.JButton:SetOnClickLuaCallback(f) end

---@param f function?
function QN.JButton:SetOnDragStartLuaCallback(f) end

---@param f function?
function QN.JButton:SetOnDragingLuaCallback(f) end

---@param f function?
function QN.JButton:SetOnDragEndLuaCallback(f) end

---@param f function?
function QN.JButton:SetOnPressDownLuaCallback(f) end

---@param f function?
function QN.JButton:SetOnLongPressDownLuaCallback(f) end

---@param f function?
function QN.JButton:SetOnLongPressUpCallback(f) end

---@param f function?
function QN.JButton:SetOnTouchDownActionLuaCallback(f) end

---@param f function?
function QN.JButton:SeOnTouchUpActionLuaCallback(f) end

---@param f function?
function QN.JButton:SetOnMouseEnterLuaCallback(f) end

---@param f function?
function QN.JButton:SetOnMouseExitLuaCallback(f) end

---@param f function?
function QN.JButton:SetTutoCallback(f) end

---@param f function?
function QN.JButton:SetAfterClickCall(f) end

---@param f function?
---@param forever boolean
function QN.JButton:ReplaceActionWithLuaFunc(f, forever) end

function QN.JButton:InvokeOnclick() end

function QN.JButton:InitImageInfo() end

---@return boolean
function QN.JButton:IsTutoEnable() end

function QN.JButton:TutoDisable() end

function QN.JButton:TutoEnable() end

---@param e Engine.PointerEvent?
function QN.JButton:OnPointerDown(e) end

---@param e Engine.PointerEvent?
function QN.JButton:OnPointerUp(e) end

---@param e Engine.PointerEvent?
function QN.JButton:OnBeginDrag(e) end

---@param e Engine.PointerEvent?
function QN.JButton:OnDrag(e) end

---@param e Engine.PointerEvent?
function QN.JButton:OnEndDrag(e) end

---@param e Engine.PointerEvent?
function QN.JButton:OnPointerEnter(e) end

---@param e Engine.PointerEvent?
function QN.JButton:OnPointerExit(e) end

function QN.JButton:OnMouseEnter() end

function QN.JButton:OnMouseExit() end

function QN.JButton:OnMouseUpAsButton() end

---@param p Engine.Vector3
---@return Engine.SceneObject?
function QN.JButton.PickUIObjAt(p) end

---@enum QN.JButton.ButtonState
QN.JButton.ButtonState = {
    NORMAL = 1,
    PRESS = 2,
    DISABLE = 3,
}

---@class RadarMap : Engine.Graphic
---@field SideCount integer
---@field Split integer
---@field Radius number
---@field LineColor Engine.Color
---@field Width number
RadarMap = {}
-- saved: RadarMap.m_SideCount integer
-- saved: RadarMap.m_Split integer
-- saved: RadarMap.m_Radius number
-- saved: RadarMap.m_LineColor Engine.Color
-- saved: RadarMap.m_Width number
-- saved: RadarMap.m_MinValue number
-- saved: RadarMap.m_MaxValue number

---@param values (number)[]
---@param useAnmi boolean?
function RadarMap:SetData(values, useAnmi) end

---@class ResolutionBGFix : ResolutionChangeMonoBehaviour
ResolutionBGFix = {}

---@class ResolutionCanvasFix : ResolutionChangeMonoBehaviour
ResolutionCanvasFix = {}

---@class ResolutionChangeMonoBehaviour : Engine.Behaviour
ResolutionChangeMonoBehaviour = {}

function ResolutionChangeMonoBehaviour:UpdateScreenMatch() end

---@class ResolutionRootPanel : ResolutionChangeMonoBehaviour
ResolutionRootPanel = {}

---@class ShakeCamera : Engine.Behaviour
---@field shakeLevel number
---@field setShakeTime number
---@field shakeFps number
ShakeCamera = {}
-- saved: ShakeCamera.isshakeCamera boolean
-- saved: ShakeCamera.shakeDelta number

---@param shakeLevel number
---@param setShakeTime number
---@param shakeFps number
---@overload fun()
function ShakeCamera:shake(shakeLevel, setShakeTime, shakeFps) end

---@class SlidingSelect : Engine.Behaviour
SlidingSelect = {}
-- saved: SlidingSelect.rect Engine.ScrollRect?
-- saved: SlidingSelect.center Engine.RectLayout?
-- saved: SlidingSelect.distance number
-- saved: SlidingSelect.speed number
-- saved: SlidingSelect.amount number
-- saved: SlidingSelect.orginalAmount number
-- saved: SlidingSelect.choose string
-- saved: SlidingSelect.mask string

---@class Storlit.AssignedResources.Runtime.AssignedResource
---@field name string
---@field fixPath string
---@field pathPrefix string
---@field type string
---@field path string
---@field Name string read-only
---@field FixPath string read-only
---@field PathPrefix string read-only
---@field Type string read-only
---@field Path string read-only
Storlit.AssignedResources.Runtime.AssignedResource = {}

---@param name string
---@param fixPath string
---@param pathPrefix string
---@param type string
---@param path string
---@return Storlit.AssignedResources.Runtime.AssignedResource
function Storlit.AssignedResources.Runtime.AssignedResource.New(name, fixPath, pathPrefix, type, path) end

---@class Storlit.AssignedResources.Runtime.AssignedResources : Engine.Asset
---@field GAME_FRAMEWORK_RESOURCES_PATH string "Assets/GameMain/ModuleResources/AssignedResources.asset"
---@field Instance Storlit.AssignedResources.Runtime.AssignedResources?
---@field resources (Storlit.AssignedResources.Runtime.AssignedResource)[]
Storlit.AssignedResources.Runtime.AssignedResources = {}

---@return Storlit.AssignedResources.Runtime.AssignedResources?
function Storlit.AssignedResources.Runtime.AssignedResources.GetResourcesInfo() end

---@return Storlit.AssignedResources.Runtime.AssignedResources?
function Storlit.AssignedResources.Runtime.AssignedResources.GetAssignedResourcesInfo() end

---@return table<string, Storlit.AssignedResources.Runtime.AssignedResource>
function Storlit.AssignedResources.Runtime.AssignedResources:GetAssignedResourceInfos() end

---@param resource Storlit.AssignedResources.Runtime.AssignedResource
function Storlit.AssignedResources.Runtime.AssignedResources:AddResources(resource) end

---@class SuperBlurBGImage : Engine.Behaviour
---@field downsample integer
---@field interpolation number
---@field myMat Engine.Material?
---@field iterations integer
SuperBlurBGImage = {}
-- saved: SuperBlurBGImage._TextureFormat integer

function SuperBlurBGImage:RenderTar() end

---@class SuperBlurImage : Engine.Behaviour
---@field downsample integer
---@field interpolation number
---@field myMat Engine.Material?
---@field iterations integer
---@field sprite Engine.Sprite?
---@field sizeScale number
SuperBlurImage = {}
-- saved: SuperBlurImage._TextureFormat integer

---@class SuperScrollViewController : Engine.Behaviour
---@field mList UIVertical?
---@field mList2 UIHorizontal?
SuperScrollViewController = {}

---@param item Engine.SceneObject?
---@param count integer
---@param f function?
function SuperScrollViewController:NewScroll(item, count, f) end

---@param count integer
function SuperScrollViewController:ContinueScroll(count) end

---@param f function?
function SuperScrollViewController:SetRefeshDelegate(f) end

---@class ThreadEvent
---@field Key string
---@field evParams (any)[]
ThreadEvent = {}

---@return ThreadEvent
function ThreadEvent.New() end

---@class TimelineItem : Engine.Behaviour
TimelineItem = {}

---@param speed number
function TimelineItem:SetTimeLineSpeed(speed) end

---@class UIHorizontal : GridList
UIHorizontal = {}

---@class UILayer : Engine.Behaviour
---@field uiLuaStartManagerFunction function?
---@field uiEndStartManagerFunction function?
---@field uiType UILayer.UIType
---@field myCamera Engine.Camera?
---@field uiParent Engine.Transform?
---@field blurBG boolean
---@field isRoot boolean
---@field blurBGImg Engine.Image?
UILayer = {}

---@return integer
function UILayer:EnmuToInt() end

---@enum UILayer.UIType
UILayer.UIType = {
    全屏UI = 1,
    弹窗 = 2,
    自带摄像机_Canvas = 3,
}

---@class UILive2dDelegate : ResolutionChangeMonoBehaviour
---@field displaycamera Engine.Camera?
UILive2dDelegate = {}

---@param displaycamera Engine.Camera?
function UILive2dDelegate:SetDisplayCamera(displaycamera) end

---@param gol2d Engine.SceneObject?
function UILive2dDelegate:DisplayL2d(gol2d) end

---@param gol2d Engine.SceneObject?
function UILive2dDelegate:SetRayCaster(gol2d) end

---@param _onraycast function?
function UILive2dDelegate:SetRaycastDelegate(_onraycast) end

---@param eventData Engine.PointerEvent?
function UILive2dDelegate:OnPointerClick(eventData) end

---@class UIVertical : GridList
UIVertical = {}

---@class View : Base
View = {}

---@param message any
function View:OnMessage(message) end

---@class WayPoint : Engine.Behaviour
---@field tr_connected (Engine.Transform?)[]
WayPoint = {}

-- AdaptiveResolution : Engine.Behaviour, which scripts cannot name
-- saved: AdaptiveResolution.headSpacing number

-- BlackFlashFeature : Engine.RendererFeature, which scripts cannot name
-- saved: BlackFlashFeature.blackmat Engine.Material?

-- BorderTest : Engine.Behaviour, which scripts cannot name
-- saved: BorderTest.mainCamera Engine.Object?
-- saved: BorderTest.left_line Engine.Transform?
-- saved: BorderTest.right_line Engine.Transform?
-- saved: BorderTest.PD number
-- saved: BorderTest.alpha number

-- CameraRenderToSprite : Engine.Behaviour, which scripts cannot name
-- saved: CameraRenderToSprite.myshader Engine.Shader?
-- saved: CameraRenderToSprite.rendercamera Engine.Camera?
-- saved: CameraRenderToSprite.rotion number
-- saved: CameraRenderToSprite.bright number
-- saved: CameraRenderToSprite.scalebg number

-- CameraToRenderTexture : Engine.Behaviour, which scripts cannot name
-- saved: CameraToRenderTexture.rendercamera Engine.Camera?
-- saved: CameraToRenderTexture.rawImage Engine.RawImage?
-- saved: CameraToRenderTexture.scalesize number

-- Corvane.Scripts.Utility.PeltoButtonClickSe : Engine.Behaviour, which scripts cannot name
-- saved: Corvane.Scripts.Utility.PeltoButtonClickSe.se string?

-- EffectFinalAlpha : Engine.Behaviour, which scripts cannot name
-- saved: EffectFinalAlpha.finalAlpha number

-- Engine.LinearLayoutGroup : Engine.LayoutGroup, which scripts cannot name
-- saved: Engine.LinearLayoutGroup.spacing number
-- saved: Engine.LinearLayoutGroup.childControlWidth boolean
-- saved: Engine.LinearLayoutGroup.childControlHeight boolean
-- saved: Engine.LinearLayoutGroup.childForceExpandWidth boolean
-- saved: Engine.LinearLayoutGroup.childForceExpandHeight boolean

-- Engine.TimelineAsset : Engine.Asset, which scripts cannot name
-- saved: Engine.TimelineAsset.tracks (Engine.TimelineTrack)[]

-- Engine.TimelineClip, which scripts cannot name
-- saved: Engine.TimelineClip.start number
-- saved: Engine.TimelineClip.animation Engine.AnimationClip?

-- Engine.TimelineTrack, which scripts cannot name
-- saved: Engine.TimelineTrack.clips (Engine.TimelineClip)[]

-- FaceCamera : Engine.Behaviour, which scripts cannot name
-- saved: FaceCamera.faceTr Engine.Transform?

-- GameSpeed : Engine.Behaviour, which scripts cannot name
-- saved: GameSpeed.speed number
-- saved: GameSpeed.currentSpeed number
-- saved: GameSpeed.lockSpeed boolean

-- GlassBreakGlobalPms : Engine.Behaviour, which scripts cannot name
-- saved: GlassBreakGlobalPms.color Engine.Color
-- saved: GlassBreakGlobalPms.zeroLight number

-- GridList : Engine.Behaviour, which scripts cannot name
-- saved: GridList.itemWidth integer
-- saved: GridList.itemHeight integer
-- saved: GridList.columnCount integer
-- saved: GridList.rowCount integer
-- saved: GridList.offsetX integer
-- saved: GridList.offsetY integer
-- saved: GridList.paddingX integer
-- saved: GridList.paddingY integer
-- saved: GridList.bottom integer

-- KeepPerspectiveSize : Engine.Behaviour, which scripts cannot name
-- saved: KeepPerspectiveSize.cam Engine.Camera?
-- saved: KeepPerspectiveSize.scaleSize number

-- LuaSEPlayer : Engine.Behaviour, which scripts cannot name
-- saved: LuaSEPlayer.descr string
-- saved: LuaSEPlayer.se_path string

-- RadialBlurFeature : Engine.RendererFeature, which scripts cannot name
-- saved: RadialBlurFeature.PassName string
-- saved: RadialBlurFeature.RadialBlurMat Engine.Material?
-- saved: RadialBlurFeature.x number
-- saved: RadialBlurFeature.y number
-- saved: RadialBlurFeature.loop integer
-- saved: RadialBlurFeature.blur number
-- saved: RadialBlurFeature.downsample integer
-- saved: RadialBlurFeature.passEvent Engine.RenderPassEvent

-- ResolutionBGWithOffsetFix : ResolutionBGFix, which scripts cannot name
-- saved: ResolutionBGWithOffsetFix.offset Engine.Vector2

-- ResolutionBGWithWigdetFix : ResolutionBGFix, which scripts cannot name
-- saved: ResolutionBGWithWigdetFix.side ResolutionBGWithWigdetFix.SideEnum
-- saved: ResolutionBGWithWigdetFix.offset Engine.Vector2

-- ResolutionFix : Engine.Behaviour, which scripts cannot name
-- saved: ResolutionFix.fixType ResolutionFix.FixType

-- SubGlassPiece : Engine.Behaviour, which scripts cannot name
-- saved: SubGlassPiece.innerLight number
-- saved: SubGlassPiece.glassBreakGlobalPms GlassBreakGlobalPms?

-- SuperBlurSpriteRenderer : Engine.Behaviour, which scripts cannot name
-- saved: SuperBlurSpriteRenderer.downsample integer
-- saved: SuperBlurSpriteRenderer.interpolation number
-- saved: SuperBlurSpriteRenderer.myMat Engine.Material?
-- saved: SuperBlurSpriteRenderer.iterations integer
-- saved: SuperBlurSpriteRenderer._TextureFormat integer
-- saved: SuperBlurSpriteRenderer.sprite Engine.Sprite?
-- saved: SuperBlurSpriteRenderer.finalsize Engine.Vector2

-- UIcontrol : Engine.Behaviour, which scripts cannot name
-- saved: UIcontrol.material Engine.Material?
-- saved: UIcontrol.MainUVspeedX number
-- saved: UIcontrol.MainUVspeedY number
-- saved: UIcontrol.mask_U number
-- saved: UIcontrol.mask_V number
-- saved: UIcontrol._DistortEnable boolean
-- saved: UIcontrol.HeatSpeedX number
-- saved: UIcontrol.HeatSpeedY number
-- saved: UIcontrol.HeatForce number
-- saved: UIcontrol.dissolve boolean
-- saved: UIcontrol.UV_on boolean
-- saved: UIcontrol.Ramprangge number
