/*
 * Compiles and links a shader pass for one set of keywords and lists its uniforms. Link compiles
 * the same source twice, after a Prelude that defines VERTEX or FRAGMENT, and links the two
 * stages. It then asks GL for the active uniforms and gives 2D samplers their texture units, so
 * that SetUniforms only has to walk the list at each draw.
 */
#include "engine/render/program.h"

#include "engine/base/error.h"

namespace Engine {
namespace {

std::string LogOf(GLuint object, bool isProgram) {
    GLint length = 0;
    isProgram ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length)
              : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // At least one character, as GL may report a length of 0; the reported length counts the
    // closing null, which is trimmed below.
    std::string log(std::max(length, 1), '\0');
    isProgram ? glGetProgramInfoLog(object, length, nullptr, log.data())
              : glGetShaderInfoLog(object, length, nullptr, log.data());
    while (!log.empty() && (log.back() == '\0' || log.back() == '\n')) log.pop_back();
    return log;
}

GLuint CompileStage(GLenum stage, const std::string& source) {
    const GLuint object = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(object, 1, &text, nullptr);
    glCompileShader(object);
    GLint done = 0;
    glGetShaderiv(object, GL_COMPILE_STATUS, &done);
    if (!done) {
        const std::string log = LogOf(object, false);
        glDeleteShader(object);
        throw Error("{}", log);
    }
    return object;
}

std::string Prelude(const Shader& shader, const char* stage, std::uint32_t keywordMask) {
    // #version has to open the source, so the pass's own text cannot carry one.
    std::string prelude = "#version 300 es\nprecision highp float;\nprecision highp int;\n";
    prelude += fmt::format("#define {} 1\n", stage);
    for (std::size_t i = 0; i < shader.Keywords().size(); ++i) {
        // Bit i stands for keyword i: a mask of 5 defines keywords 0 and 2.
        if (keywordMask >> i & 1) prelude += fmt::format("#define {} 1\n", shader.Keywords()[i]);
    }
    return prelude;
}

}  // namespace

Program::~Program() {
    // A name from a lost context could belong to something else by now, so IsCurrent is asked
    // first.
    if (program.IsCurrent()) glDeleteProgram(program.id);
}

Program Program::Link(const Shader& shader, int pass, std::uint32_t keywordMask) {
    Graphics::EnsureContext();
    const Shader::Pass& source = shader.GetPass(pass);
    const std::string where = fmt::format("shader {} pass {}{}", shader.Origin(), pass,
                                          source.name.empty() ? "" : " (" + source.name + ")");
    GLuint stages[2] = {};
    try {
        stages[0] =
            CompileStage(GL_VERTEX_SHADER, Prelude(shader, "VERTEX", keywordMask) + source.source);
        stages[1] = CompileStage(GL_FRAGMENT_SHADER,
                                 Prelude(shader, "FRAGMENT", keywordMask) + source.source);
    } catch (const Error& error) {
        // CompileStage has deleted the stage that failed, which leaves only a finished vertex
        // stage to free.
        if (stages[0]) glDeleteShader(stages[0]);
        throw Error("{}: {}", where, error.what());
    }
    Program linked;
    // Owned from here on, so that the throw for a failed link deletes the program too.
    linked.program = {glCreateProgram(), Graphics::ContextGeneration()};
    const GLuint id = linked.program.id;
    for (const GLuint stage : stages) glAttachShader(id, stage);
    // Bindings count only at the next link, so they come before it.
    glBindAttribLocation(id, 0, "a_position");
    glBindAttribLocation(id, 1, "a_uv");
    glBindAttribLocation(id, 2, "a_color");
    glLinkProgram(id);
    for (const GLuint stage : stages) glDeleteShader(stage);
    GLint done = 0;
    glGetProgramiv(id, GL_LINK_STATUS, &done);
    if (!done) throw Error("{}: {}", where, LogOf(id, true));

    GLint count = 0;
    glGetProgramiv(id, GL_ACTIVE_UNIFORMS, &count);
    // The glUniform1i below writes to the program in use.
    glUseProgram(id);
    int units = 0;
    for (GLint index = 0; index < count; ++index) {
        char name[256];
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(id, index, sizeof name, nullptr, &size, &type, name);
        Uniform uniform{name, glGetUniformLocation(id, name), type};
        if (type == GL_SAMPLER_2D) {
            uniform.unit = units++;
            glUniform1i(uniform.location, uniform.unit);
        }
        const std::string_view text(uniform.name);
        if (text.ends_with("_TexelSize")) {
            uniform.isTexelSize = true;
            // "_MainTex_TexelSize" becomes "_MainTex", the name that finds its texture; the
            // location was taken with the full name.
            uniform.name.resize(text.size() - std::string_view("_TexelSize").size());
        }
        linked.uniforms.push_back(std::move(uniform));
    }
    return linked;
}

}  // namespace Engine
