/*
 * Declares one table of OpenGL functions as global pointers in ps::gl, built from a single macro
 * list. The list is expanded here for the declarations, and again in the source file for the
 * definitions and the lookups, so the three cannot drift apart. Load has to succeed with a context
 * current before anything is called through the pointers, since they start out null. The pointers
 * are shared by the whole process, not kept per context or per engine, so a later Load replaces
 * them for every user.
 */
#pragma once
// The OpenGL entry points the renderer uses, loaded through SDL_GL_GetProcAddress once a context
// exists. The list keeps to what OpenGL 3.3 core and OpenGL ES 3.0 share, so the same calls run
// on the phone back end.
//
// It brings GL's own header with it, so only code that may see GL (the renderer, the window)
// includes it.

#include <GL/glcorearb.h>

namespace ps::gl {

// Each entry pairs a pointer type from GL's header with the function's name without its gl prefix;
// the loader puts the prefix back to form the lookup string. X(PFNGLVIEWPORTPROC, Viewport)
// therefore declares gl::Viewport and looks up "glViewport". A new function needs just one more
// line here, but it also becomes mandatory: Load stops at the first name it cannot resolve and
// returns false. A function that some drivers may lack belongs outside the list, handled like
// ReleaseShaderCompiler. Every line except the last must end in a backslash, and a // comment
// inside the list would swallow the entries after it.
#define PS_GL_FUNCTIONS(X)                                                                                   \
    X(PFNGLGETSTRINGPROC, GetString)                                                                         \
    X(PFNGLGETINTEGERVPROC, GetIntegerv)                                                                     \
    X(PFNGLGETERRORPROC, GetError)                                                                           \
    X(PFNGLVIEWPORTPROC, Viewport)                                                                           \
    X(PFNGLSCISSORPROC, Scissor)                                                                             \
    X(PFNGLCLEARPROC, Clear)                                                                                 \
    X(PFNGLCLEARCOLORPROC, ClearColor)                                                                       \
    X(PFNGLENABLEPROC, Enable)                                                                               \
    X(PFNGLDISABLEPROC, Disable)                                                                             \
    X(PFNGLBLENDFUNCSEPARATEPROC, BlendFuncSeparate)                                                         \
    X(PFNGLDEPTHMASKPROC, DepthMask)                                                                         \
    X(PFNGLDEPTHFUNCPROC, DepthFunc)                                                                         \
    X(PFNGLCULLFACEPROC, CullFace)                                                                           \
    X(PFNGLFRONTFACEPROC, FrontFace)                                                                         \
    X(PFNGLPIXELSTOREIPROC, PixelStorei)                                                                     \
    X(PFNGLREADPIXELSPROC, ReadPixels)                                                                       \
    X(PFNGLREADBUFFERPROC, ReadBuffer)                                                                       \
    X(PFNGLFINISHPROC, Finish)                                                                               \
    X(PFNGLCREATESHADERPROC, CreateShader)                                                                   \
    X(PFNGLSHADERSOURCEPROC, ShaderSource)                                                                   \
    X(PFNGLCOMPILESHADERPROC, CompileShader)                                                                 \
    X(PFNGLGETSHADERIVPROC, GetShaderiv)                                                                     \
    X(PFNGLGETSHADERINFOLOGPROC, GetShaderInfoLog)                                                           \
    X(PFNGLDELETESHADERPROC, DeleteShader)                                                                   \
    X(PFNGLCREATEPROGRAMPROC, CreateProgram)                                                                 \
    X(PFNGLATTACHSHADERPROC, AttachShader)                                                                   \
    X(PFNGLBINDATTRIBLOCATIONPROC, BindAttribLocation)                                                       \
    X(PFNGLLINKPROGRAMPROC, LinkProgram)                                                                     \
    X(PFNGLGETPROGRAMIVPROC, GetProgramiv)                                                                   \
    X(PFNGLGETPROGRAMINFOLOGPROC, GetProgramInfoLog)                                                         \
    X(PFNGLDELETEPROGRAMPROC, DeleteProgram)                                                                 \
    X(PFNGLUSEPROGRAMPROC, UseProgram)                                                                       \
    X(PFNGLGETUNIFORMLOCATIONPROC, GetUniformLocation)                                                       \
    X(PFNGLUNIFORM1IPROC, Uniform1i)                                                                         \
    X(PFNGLUNIFORM1FPROC, Uniform1f)                                                                         \
    X(PFNGLUNIFORM2FPROC, Uniform2f)                                                                         \
    X(PFNGLUNIFORM3FPROC, Uniform3f)                                                                         \
    X(PFNGLUNIFORM4FPROC, Uniform4f)                                                                         \
    X(PFNGLUNIFORMMATRIX4FVPROC, UniformMatrix4fv)                                                           \
    X(PFNGLGENBUFFERSPROC, GenBuffers)                                                                       \
    X(PFNGLDELETEBUFFERSPROC, DeleteBuffers)                                                                 \
    X(PFNGLBINDBUFFERPROC, BindBuffer)                                                                       \
    X(PFNGLBUFFERDATAPROC, BufferData)                                                                       \
    X(PFNGLBUFFERSUBDATAPROC, BufferSubData)                                                                 \
    X(PFNGLGENVERTEXARRAYSPROC, GenVertexArrays)                                                             \
    X(PFNGLDELETEVERTEXARRAYSPROC, DeleteVertexArrays)                                                       \
    X(PFNGLBINDVERTEXARRAYPROC, BindVertexArray)                                                             \
    X(PFNGLENABLEVERTEXATTRIBARRAYPROC, EnableVertexAttribArray)                                             \
    X(PFNGLDISABLEVERTEXATTRIBARRAYPROC, DisableVertexAttribArray)                                           \
    X(PFNGLVERTEXATTRIBPOINTERPROC, VertexAttribPointer)                                                     \
    X(PFNGLVERTEXATTRIB4FPROC, VertexAttrib4f)                                                               \
    X(PFNGLVERTEXATTRIBDIVISORPROC, VertexAttribDivisor)                                                     \
    X(PFNGLDRAWARRAYSPROC, DrawArrays)                                                                       \
    X(PFNGLDRAWARRAYSINSTANCEDPROC, DrawArraysInstanced)                                                     \
    X(PFNGLDRAWELEMENTSPROC, DrawElements)                                                                   \
    X(PFNGLDRAWELEMENTSINSTANCEDPROC, DrawElementsInstanced)                                                 \
    X(PFNGLGENTEXTURESPROC, GenTextures)                                                                     \
    X(PFNGLDELETETEXTURESPROC, DeleteTextures)                                                               \
    X(PFNGLBINDTEXTUREPROC, BindTexture)                                                                     \
    X(PFNGLACTIVETEXTUREPROC, ActiveTexture)                                                                 \
    X(PFNGLTEXIMAGE2DPROC, TexImage2D)                                                                       \
    X(PFNGLTEXSUBIMAGE2DPROC, TexSubImage2D)                                                                 \
    X(PFNGLTEXPARAMETERIPROC, TexParameteri)                                                                 \
    X(PFNGLGENERATEMIPMAPPROC, GenerateMipmap)                                                               \
    X(PFNGLBINDFRAMEBUFFERPROC, BindFramebuffer)                                                             \
    X(PFNGLGENFRAMEBUFFERSPROC, GenFramebuffers)                                                             \
    X(PFNGLDELETEFRAMEBUFFERSPROC, DeleteFramebuffers)                                                       \
    X(PFNGLFRAMEBUFFERRENDERBUFFERPROC, FramebufferRenderbuffer)                                             \
    X(PFNGLFRAMEBUFFERTEXTURE2DPROC, FramebufferTexture2D)                                                   \
    X(PFNGLCHECKFRAMEBUFFERSTATUSPROC, CheckFramebufferStatus)                                               \
    X(PFNGLGENRENDERBUFFERSPROC, GenRenderbuffers)                                                           \
    X(PFNGLDELETERENDERBUFFERSPROC, DeleteRenderbuffers)                                                     \
    X(PFNGLBINDRENDERBUFFERPROC, BindRenderbuffer)                                                           \
    X(PFNGLRENDERBUFFERSTORAGEMULTISAMPLEPROC, RenderbufferStorageMultisample)                               \
    X(PFNGLBLITFRAMEBUFFERPROC, BlitFramebuffer)

// The list puts nothing between its entries, so the macro passed to it must bring its own
// semicolon, as this one does. With extern, each line is a declaration only, which lets any number
// of source files include the header; the storage and the null initial value come from the one
// expansion in GlApi.cpp. For DrawArrays it yields: extern PFNGLDRAWARRAYSPROC DrawArrays; and the
// helper is undefined straight afterwards, so the name does not leak into the including files.
#define PS_GL_DECLARE(type, name) extern type name;
// Because the names live in a namespace and carry no gl prefix, they do not collide with the
// prefixed names of GL's own header. Calls look like ordinary functions, as in gl::Clear(mask),
// but each goes through a variable that Load may overwrite, so a copy of a pointer taken earlier
// is not updated by a later Load.
PS_GL_FUNCTIONS(PS_GL_DECLARE)
#undef PS_GL_DECLARE
// Optional (GL 4.1, ES 2.0, or ARB_ES2_compatibility): null where the driver lacks it.
extern PFNGLRELEASESHADERCOMPILERPROC ReleaseShaderCompiler;

// Loads every entry point from the current context; false (and the missing name in `missing`)
// when one cannot be found.
bool Load(const char** missing);
// Tells how the latest Load ended: false before the first one, true after a success, and false
// again if a later attempt fails. It does not look at the context, so it stays true after the
// context is gone and says nothing about whether one is current on this thread. After a failed
// Load the table can be mixed: entries before the missing one hold fresh addresses, the missing
// one is null, and those after it keep what they had, so a single non-null pointer does not prove
// that the rest are usable.
bool Loaded();

} // namespace ps::gl
