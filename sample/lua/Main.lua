-- The sample's entry: the host runs this file, then calls Main, once its content is up to date.
require "Logic.Screen"

function Main()
    print("主程序启动 " .. Corvane.Util.GetRunningPlatform() .. " " .. Engine.Application.version)
end
