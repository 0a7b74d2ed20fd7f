// A plugin that scripts/tidy loads into clang-tidy, so that its checks walk the declarations of the project's own files
// and leave those of the system's headers alone. The standard library and the other libraries are some 97 lines in 100
// of what a file of ours reads, and walking them took four fifths of the gate's time. clang-tidy shows a finding in a
// system header only when one of its notes points into our code, as when a library template is made for a type of
// ours; none of the gate's checks finds such a thing in the project. Our headers' declarations are walked, and the
// instances of our templates under their templates.
//
// clang runs a plugin's consumer before clang-tidy's, which then walks only the scope set here.
#include <clang/AST/ASTConsumer.h>
#include <clang/AST/ASTContext.h>
#include <clang/AST/DeclCXX.h>
#include <clang/AST/DeclGroup.h>
#include <clang/Basic/SourceManager.h>
#include <clang/Frontend/CompilerInstance.h>
#include <clang/Frontend/FrontendPluginRegistry.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Sema hands each template instance that it makes to the consumer as if it were a declaration of the file's own.
bool implicitInstance(const clang::Decl* declaration) {
  if (const auto* function = llvm::dyn_cast<clang::FunctionDecl>(declaration)) {
    return function->getTemplateSpecializationKind() == clang::TSK_ImplicitInstantiation;
  }
  if (const auto* variable = llvm::dyn_cast<clang::VarDecl>(declaration)) {
    return variable->getTemplateSpecializationKind() == clang::TSK_ImplicitInstantiation;
  }
  if (const auto* record = llvm::dyn_cast<clang::CXXRecordDecl>(declaration)) {
    return record->getTemplateSpecializationKind() == clang::TSK_ImplicitInstantiation;
  }
  return false;
}

class OwnDeclarations final : public clang::ASTConsumer {
 public:
  // The declarations of a precompiled header are not handed here: it holds system headers only.
  bool HandleTopLevelDecl(clang::DeclGroupRef group) override {
    declarations_.insert(declarations_.end(), group.begin(), group.end());
    return true;
  }

  void HandleTranslationUnit(clang::ASTContext& context) override {
    const clang::SourceManager& sources = context.getSourceManager();
    std::vector<clang::Decl*> own;
    for (clang::Decl* declaration : declarations_) {
      if (!sources.isInSystemHeader(sources.getExpansionLoc(declaration->getLocation())) &&
          !implicitInstance(declaration)) {
        own.push_back(declaration);
      }
    }
    context.setTraversalScope(own);
  }

 private:
  std::vector<clang::Decl*> declarations_;
};

class OwnCodeOnly final : public clang::PluginASTAction {
 protected:
  std::unique_ptr<clang::ASTConsumer> CreateASTConsumer(clang::CompilerInstance&, llvm::StringRef) override {
    return std::make_unique<OwnDeclarations>();
  }
  bool ParseArgs(const clang::CompilerInstance&, const std::vector<std::string>&) override { return true; }
  ActionType getActionType() override { return AddBeforeMainAction; }
};

const clang::FrontendPluginRegistry::Add<OwnCodeOnly> registration(
    "quarvel-own-code-only", "walks only the declarations of the project's files");

}  // namespace
