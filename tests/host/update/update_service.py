"""The web service and patch server of an update test, on a free loopback port that it prints.

POST /openapi/channelinfo answers REPLY with PORT replaced by the port; GET /patch/Android/PATH
serves ROOT/PATH. It ends after SECONDS."""
import http.server
import os
import sys
import threading

root, seconds, reply = sys.argv[1], float(sys.argv[2]), sys.argv[3]


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *arguments):
        pass

    def answer(self, status, body):
        self.send_response(status)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def do_POST(self):
        self.rfile.read(int(self.headers.get("Content-Length", 0)))
        self.answer(200, reply.replace("PORT", str(self.server.server_address[1])).encode())

    def do_GET(self):
        prefix = "/patch/Android/"
        path = os.path.normpath(self.path[len(prefix):]) if self.path.startswith(prefix) else ""
        file = os.path.join(root, path)
        if not path or path.startswith("..") or not os.path.isfile(file):
            self.answer(404, b"missing")
            return
        with open(file, "rb") as f:
            self.answer(200, f.read())


server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
server.daemon_threads = True
print(server.server_address[1], flush=True)
threading.Timer(seconds, server.shutdown).start()
server.serve_forever()
