-- The story page: plays the chapter; its results stay in Chapter.results for the title screen.
local Chapter = {}

function Chapter.Build(root)
    Pages.Header(root, "Story")
end

return Chapter
