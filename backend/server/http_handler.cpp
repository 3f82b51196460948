/*
 * Closes an answer's file descriptor; a negative one is skipped.
 */
#include "backend/server/http_handler.h"

#include <unistd.h>

namespace handhold::backend {

OpenFile::~OpenFile() {
  if (descriptor >= 0) ::close(descriptor);
}

}  // namespace handhold::backend
