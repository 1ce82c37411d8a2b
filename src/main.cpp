// kasavel: the program, with the working folder as its data folder.
#include "app/main.h"
#include "platform/ui/application.h"

int main(int argc, char** argv) {
    ui::Application application(argc, argv);
    return application.run(shell::MAIN);
}
