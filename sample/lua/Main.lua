-- The sample's entry: the host runs this file once the content is up to date, then calls Main.
require "Logic.UI"
require "Logic.Pages"
require "Logic.Network"

function Main()
    print("sample started on " .. Corvane.Util.GetRunningPlatform() .. ", version " ..
          Engine.Application.version)
end
